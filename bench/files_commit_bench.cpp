// One edit's commit in an opened document of 100,000 events: the save rewrites the file.

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "db/db.h"
#include "files_bench_document.h"

#include <benchmark/benchmark.h>

namespace chronark::bench {
namespace {

// Opening a document file shows nothing unless it cannot be written.
class QuietUi : public StorageUi {
  public:
    void display_warning_message(const std::string&) override {}
    std::optional<std::filesystem::path> choose_directory() override { return std::nullopt; }
    std::optional<std::filesystem::path> choose_new_file(const std::filesystem::path&) override {
        return std::nullopt;
    }
    IcsImportOptions ask_ics_import_options() override { return {}; }
};

void BM_CommitOneEdit(benchmark::State& state) {
    const BenchFolder folder;
    const auto path = folder.path() / "large.chronark";
    write_bytes(path, generated_document());
    QuietUi ui;
    auto db = db_open(path.string(), ui);
    const Id id = *db->get_all_events().back()->get_id();
    int edit = 0;
    for (auto _ : state) {
        auto event = db->find_event_with_id(id);
        event->set_text("Edited " + std::to_string(++edit));
        db->save_event(event);
    }
}
BENCHMARK(BM_CommitOneEdit)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace chronark::bench
