/*
 * Checks the sample text for a date field and the controller that validates what is typed into it,
 * with a fake view in place of the widget.
 */
#include "calendar/generic/timepicker/datepickercontroller.h"

#include "calendar/gregorian/dateformatter.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "general/errors.h"
#include "support/fake_field_views.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

TEST(DateFieldSampleTest, SettingsThatAreNoDateFallBackToAFixedSample) {
    GregorianDateFormatter formatter;
    formatter.set_defaults(true, "2020", "02", "03");
    EXPECT_EQ(date_field_sample(formatter), "2020-02-03");
    formatter.set_defaults(true, "abc", "02", "03");
    EXPECT_EQ(date_field_sample(formatter), "2022-12-31");
    formatter.use_abbreviated_name_for_month(true);
    // Month 77 has no name to abbreviate, so just a non-empty sample is asked for.
    formatter.set_defaults(true, "2020", "77", "03");
    EXPECT_FALSE(date_field_sample(formatter).empty());
}

TEST(DatePickerControllerTest, TheTextIsValidatedAndReportedOnEveryChange) {
    testing::FakeDateView view;
    int changes = 0;
    const GregorianTimeType time_type;
    DatePickerController controller(view, std::make_unique<GregorianDateFormatter>(),
                                    DateModifier(time_type), [&] { ++changes; });
    // The controller needs the view when it is built, so the view's hook can be connected only
    // afterwards. From then on, each type() call runs the validation.
    view.on_text = [&] { controller.on_text(); };
    view.type("2024-02-30");
    EXPECT_FALSE(view.valid);
    EXPECT_THROW(controller.get_date(), ValueError);
    view.type("2024-02-28");
    EXPECT_TRUE(view.valid);
    EXPECT_EQ(controller.get_date(), (DateTuple{2024, 2, 28}));
    // The refused text counted as a change as well.
    EXPECT_EQ(changes, 2);
    // The toggle alone changes the era read, without a change of its own.
    view.is_bc = true;
    // Year 0 is 1 BC, so 2024 BC reads as 1 - 2024 = -2023.
    EXPECT_EQ(controller.get_date(), (DateTuple{-2023, 2, 28}));
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace chronark
