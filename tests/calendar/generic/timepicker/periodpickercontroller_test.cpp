/*
 * Checks how the controller moves a TimePeriod into and out of its view, with an in-memory view
 * standing in for real widgets. Data goes in through set_value, which fills both ends and sets the
 * two flags; it comes back through get_value, which reads the view afresh on each call. The tests
 * can therefore change the view's fields between calls and see a different result or a ValueError.
 */
#include "calendar/generic/timepicker/periodpickercontroller.h"

#include "support/gregorian_dates.h"
#include "support/time_printers.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

using testing::gregorian;

class FakePeriodView : public PeriodPickerView {
  public:
    std::optional<Time> GetStartValue() const override { return start; }
    void SetStartValue(const std::optional<Time>& time) override { start = time; }
    std::optional<Time> GetEndValue() const override { return end; }
    void SetEndValue(const std::optional<Time>& time) override { end = time; }
    bool GetShowPeriod() const override { return show_period; }
    void SetShowPeriod(bool show) override { show_period = show; }
    void SetShowTime(bool show) override { show_time = show; }

    std::optional<Time> start;
    std::optional<Time> end;
    bool show_period = false;
    bool show_time = false;
};

TEST(PeriodPickerControllerTest, SetValueTicksPeriodAndShowTimeAsThePeriodNeeds) {
    FakePeriodView view;
    PeriodPickerController controller(view);
    controller.set_value(TimePeriod(gregorian(2024, 5, 1), gregorian(2024, 5, 1)));
    EXPECT_FALSE(view.show_period);
    EXPECT_FALSE(view.show_time);
    // The two ends differ, so the period flag goes on, and the start's 10:30 is enough to turn on
    // the time display although the end lies at midnight.
    controller.set_value(TimePeriod(gregorian(2024, 5, 1, 10, 30), gregorian(2024, 5, 3)));
    EXPECT_TRUE(view.show_period);
    EXPECT_TRUE(view.show_time);
    EXPECT_EQ(controller.get_value(),
              TimePeriod(gregorian(2024, 5, 1, 10, 30), gregorian(2024, 5, 3)));
}

TEST(PeriodPickerControllerTest, APointIgnoresTheEndAndAnEndBeforeTheStartFails) {
    FakePeriodView view;
    PeriodPickerController controller(view);
    view.start = gregorian(2024, 5, 3);
    view.end = gregorian(2024, 5, 1);
    view.show_period = true;
    // The inner handler checks the message and rethrows, so that EXPECT_THROW still sees the type.
    // rfind with position 0 returns 0 when the text starts with the phrase, so more text may
    // follow it.
    EXPECT_THROW(
        {
            try {
                controller.get_value();
            } catch (const ValueError& error) {
                EXPECT_EQ(std::string(error.what()).rfind("Start time can't be after end time.", 0),
                          0U);
                throw;
            }
        },
        ValueError);
    // Without a period the start serves as both ends, so neither the earlier end of 1 May nor an
    // empty end matters.
    view.show_period = false;
    EXPECT_EQ(controller.get_value(), TimePeriod(gregorian(2024, 5, 3), gregorian(2024, 5, 3)));
    view.end.reset();
    EXPECT_NO_THROW(controller.get_value());
    view.show_period = true;
    EXPECT_THROW(controller.get_value(), ValueError);
    view.start.reset();
    try {
        controller.get_value();
        // Reached only when get_value returns without throwing.
        ADD_FAILURE();
    } catch (const ValueError& error) {
        EXPECT_STREQ(error.what(), "Invalid start time");
    }
}

}  // namespace
}  // namespace chronark
