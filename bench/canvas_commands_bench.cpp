// Select All and then Mark Event as Done, and Select All and then Delete, on the 10,000
// events of the peer benchmark's document: each is one transaction and one write of the
// file, through the edit gate. Each is set against the bare write of the same bytes
// (written, synced and renamed into place).

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "config/dotfile.h"
#include "db/db.h"
#include "files_bench_document.h"
#include "frames/mainframe/canvascommands.h"
#include "frames/mainframe/controller.h"
#include "peer_document.h"
#include "quiet_main_window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <stdexcept>

namespace chronark::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int PEER_EVENTS = 10000;

// The selection of a canvas that shows the whole document.
class SelectionCanvas : public CommandCanvas {
  public:
    explicit SelectionCanvas(MemoryDB& db) : db_(db) {}

    // Handing the view the events and selecting them are both part of the command's cost, so run()
    // calls this inside its timed stretch.
    void select_all() {
        view_.filter_events(db_.get_all_events());
        view_.select_all_events();
    }
    MemoryDB* GetDb() override { return &db_; }
    std::shared_ptr<Event> GetEventAt(std::int64_t, std::int64_t) override { return nullptr; }
    Time GetTimeAt(std::int64_t) override { return db_.now(); }
    // The view keeps only ids; the events are looked up in db_ again on each call, so a command
    // works on what the database holds at that moment.
    std::vector<std::shared_ptr<Event>> GetSelectedEvents() override {
        return db_.find_event_with_ids(view_.get_selected_event_ids());
    }
    void SetEventSelected(const Event& event, bool selected) override {
        view_.set_selected(event, selected);
    }
    void ClearSelectedEvents() override { view_.clear_selected(); }
    std::pair<std::shared_ptr<Event>, int> GetClosestOverlappingEvent(const Event&, bool) override {
        return {nullptr, 0};
    }
    void SetEventStickyBalloon(const Event&, bool) override {}
    void Scroll(double) override {}
    void Redraw() override {}

  private:
    MemoryDB& db_;
    ViewProperties view_;
};

// Says yes to every question and opens no dialog.
class YesHost : public CanvasCommandHost {
  public:
    explicit YesHost(EditController& gate) : gate_(gate) {}
    EditController& edit_controller() override { return gate_; }
    bool ask_question(const std::string&) override { return true; }
    // Rethrowing lets a failed edit escape through the command and out of run(), so it can't be
    // timed as if it had succeeded.
    void show_failure(const std::exception_ptr& failure) override {
        std::rethrow_exception(failure);
    }
    void open_event_editor_for(const std::shared_ptr<Event>&) override {}
    void open_milestone_editor_for(const std::shared_ptr<Event>&) override {}
    void open_create_event_editor(const Time&, const Time&) override {}
    void open_duplicate_event_dialog_for_event() override {}
    void open_measure_duration_dialog(const std::optional<std::string>&) override {}
    void open_set_category_dialog_for_selected_events() override {}
    void open_set_container_dialog_for_selected_events() override {}
    void open_url(const std::string&) override {}

  private:
    EditController& gate_;
};

enum class Command { mark_done, delete_events };

// Each round times two things by hand with Clock: the command, then a bare write of the bytes the
// command left in the file. The sums are kept apart because the library's own timer covers both.
void run(benchmark::State& state, Command command) {
    const BenchFolder folder;
    const auto original = peer_document(folder, PEER_EVENTS);
    const auto document = folder.path() / "work.chronark";
    const auto baseline = folder.path() / "baseline.chronark";
    QuietMainWindow window(folder);
    MainFrameController& controller = window.controller;
    YesHost host(controller);

    double command_seconds = 0;
    double baseline_seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every round starts from a new copy of the original, since the command changes the
        // working file; without it a second delete would find the events already gone.
        write_bytes(document, read_bytes(original));
        controller.open_or_create_a_chronark(document.string(), nullptr, false);
        MemoryDB& db = *controller.chronark();
        // The canvas, the commands and the subscription refer to this round's database, so they
        // live inside the loop body and are gone before the next round opens the document again.
        SelectionCanvas canvas(db);
        CanvasCommands commands(canvas, host);
        int writes = 0;
        // The listener captures writes by reference; being declared after it, the subscription is
        // destroyed first.
        const Subscription counting = db.listen_for_any([&writes] { ++writes; });
        // Taken after opening, so that only steps added by the command count: a history of 1 must
        // be 2 afterwards.
        const std::size_t steps = db.transactions_status().history.size();
        state.ResumeTiming();

        const auto start = Clock::now();
        canvas.select_all();
        if (command == Command::mark_done) {
            commands.mark_selected_events_done();
        } else {
            commands.delete_selected_events();
        }
        const auto done = Clock::now();

        state.PauseTiming();
        // Checked with the timer paused. One transaction per event would add 10,000 steps instead
        // of one and end the run here.
        if (writes != 1 || db.transactions_status().history.size() != steps + 1) {
            throw std::logic_error("the command was not one transaction and one write");
        }
        // Read after the command, so the baseline writes the command's result and not the original
        // document; the reading itself is in neither sum.
        const std::string bytes = read_bytes(document);
        state.ResumeTiming();
        const auto synced_start = Clock::now();
        write_sync_rename(baseline, bytes);
        const auto synced = Clock::now();
        command_seconds += std::chrono::duration<double>(done - start).count();
        baseline_seconds += std::chrono::duration<double>(synced - synced_start).count();
    }
    // Constants, because the check in the loop throws for any other number.
    state.counters["transactions"] = 1;
    state.counters["file_writes"] = 1;
    report_against_baseline(state, command == Command::mark_done ? "mark_done" : "delete",
                            command_seconds, "bare_write", baseline_seconds, PEER_EVENTS);
}

void BM_SelectAllAndMarkDone(benchmark::State& state) {
    run(state, Command::mark_done);
}
// Real time is used because waiting for the disk takes hardly any processor time; the count is
// fixed at three rounds.
BENCHMARK(BM_SelectAllAndMarkDone)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_SelectAllAndDelete(benchmark::State& state) {
    run(state, Command::delete_events);
}
BENCHMARK(BM_SelectAllAndDelete)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace chronark::bench
