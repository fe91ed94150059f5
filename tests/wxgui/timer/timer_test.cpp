/*
 * Runs ChronarkTimer in the toolkit's event loop and checks what its observers receive. The
 * fixture supplies the owner frame; a test registers an observer, starts the timer and pumps
 * events until enough ticks are counted, because ticks arrive only while events are handled.
 */
#include "wxgui/timer/timer.h"

#include "utils/utils.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/utils/failures.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

class ChronarkTimerTest : public ::testing::Test {
  protected:
    ChronarkTimerTest() : owner(new wxFrame(nullptr, wxID_ANY, "owner")) {}
    // A top-level window is deleted through Destroy, which puts off the deletion until pending
    // events are done.
    ~ChronarkTimerTest() override { owner->Destroy(); }
    wxFrame* owner;
};

TEST_F(ChronarkTimerTest, EveryTickNotifiesUntilStopped) {
    ChronarkTimer timer(owner);
    // This second timer shares the owner but is never started, so a tick that reached the wrong
    // timer would show in other_ticks.
    ChronarkTimer other(owner);
    std::vector<StateChange> ticks;
    int other_ticks = 0;
    const auto subscription =
        timer.register_observer([&](const StateChange& change) { ticks.push_back(change); });
    const auto other_subscription = other.listen_for_any([&] { ++other_ticks; });
    timer.start(5);
    ASSERT_TRUE(testing::pump_events_until([&] { return ticks.size() >= 3; }));
    EXPECT_EQ(ticks.front(), StateChange(TIMER_TICK));
    EXPECT_EQ(other_ticks, 0);

    timer.stop();
    const std::size_t stopped_at = ticks.size();
    // The condition never holds, so this pumps for the full 50 ms and gives a late tick the chance
    // to arrive and change the count.
    testing::pump_events_until([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(ticks.size(), stopped_at);
}

// An observer that fails is reported; the failure never crosses the toolkit's callback.
TEST_F(ChronarkTimerTest, AFailingObserverIsReportedAndTheTimerGoesOn) {
    std::vector<std::string> reported;
    set_unhandled_failure_handler(
        [&](std::exception_ptr failure) { reported.push_back(ex_msg(failure)); });
    ChronarkTimer timer(owner);
    int ticks = 0;
    const auto subscription = timer.listen_for_any([&] {
        // Counted before the throw, so reaching 2 proves that the timer ticked again after the
        // first failure.
        ++ticks;
        throw std::runtime_error("observer failed");
    });
    timer.start(5);
    const bool went_on = testing::pump_events_until([&] { return ticks >= 2; });
    timer.stop();
    // The handler refers to the local vector, so it is replaced before the ASSERT, which would
    // leave the test at once on failure.
    set_unhandled_failure_handler(nullptr);
    ASSERT_TRUE(went_on);
    EXPECT_EQ(reported.front(), "observer failed");
}

}  // namespace
}  // namespace chronark
