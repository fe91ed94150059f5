#include "dataexport/sharewriter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace chronark {
namespace {

// At most this many threads write shares.
constexpr std::size_t MAX_WORKERS = 4;
// The block in which a thread collects a share before adding it to the share's text.
constexpr std::size_t WORKER_BLOCK_SIZE = std::size_t{64} << 10;
// The room each share's text is given before the threads start. The texts are made by the
// calling thread, so that their memory goes back to its heap, not to the threads' own,
// which keep what they once held.
constexpr std::size_t SHARE_TEXT_SIZE = std::size_t{4} << 20;

// The share a thread writes and the main thread passes on: empty until the thread has
// written it, full until the main thread has passed it on.
struct Slot {
    std::mutex mutex;
    std::condition_variable changed;
    bool full = false;
    std::string text;
    std::exception_ptr failure;
};

class ShareWriters {
  public:
    ShareWriters(std::size_t count, std::size_t share,
                 const std::function<void(TextSink&, std::size_t, std::size_t)>& write_range)
        : count_(count),
          share_(share),
          shares_((count + share - 1) / share),
          workers_(std::min({static_cast<std::size_t>(std::thread::hardware_concurrency()),
                             MAX_WORKERS, shares_})),
          write_range_(write_range),
          slots_(std::make_unique<Slot[]>(workers_)) {}

    ~ShareWriters() { stop(); }

    std::size_t workers() const { return workers_; }

    void write(TextSink& out) {
        for (std::size_t worker = 0; worker < workers_; ++worker) {
            slots_[worker].text.reserve(SHARE_TEXT_SIZE);
        }
        threads_.reserve(workers_);
        for (std::size_t worker = 0; worker < workers_; ++worker) {
            threads_.emplace_back([this, worker] { run(worker); });
        }
        for (std::size_t next = 0; next < shares_; ++next) {
            Slot& slot = slots_[next % workers_];
            std::unique_lock lock(slot.mutex);
            slot.changed.wait(lock, [&] { return slot.full; });
            if (slot.failure) {
                std::rethrow_exception(slot.failure);
            }
            out.append(slot.text);
            slot.full = false;
            slot.changed.notify_all();
        }
    }

  private:
    // Writes the shares worker, worker + workers, ... into the worker's slot, each once the
    // one before has been passed on.
    void run(std::size_t worker) {
        Slot& slot = slots_[worker];
        TextSink sink([&slot](std::string_view block) { slot.text += block; }, WORKER_BLOCK_SIZE);
        for (std::size_t share = worker; share < shares_; share += workers_) {
            {
                std::unique_lock lock(slot.mutex);
                slot.changed.wait(lock, [&] { return !slot.full || stopping_; });
                if (stopping_) {
                    return;
                }
            }
            slot.text.clear();
            std::exception_ptr failure;
            try {
                const std::size_t first = share * share_;
                write_range_(sink, first, std::min(count_, first + share_));
                sink.flush();
            } catch (...) {
                failure = std::current_exception();
            }
            std::lock_guard lock(slot.mutex);
            slot.failure = failure;
            slot.full = true;
            slot.changed.notify_all();
            if (failure) {
                return;
            }
        }
    }

    // Lets every thread end after the share it writes, and waits for them.
    void stop() {
        stopping_ = true;
        for (std::size_t worker = 0; worker < workers_; ++worker) {
            std::lock_guard lock(slots_[worker].mutex);
            slots_[worker].changed.notify_all();
        }
        threads_.clear();
    }

    const std::size_t count_;
    const std::size_t share_;
    const std::size_t shares_;
    const std::size_t workers_;
    const std::function<void(TextSink&, std::size_t, std::size_t)>& write_range_;
    std::unique_ptr<Slot[]> slots_;
    // Set before every slot is told, so a thread that waits on its slot sees it.
    std::atomic<bool> stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace

void write_in_shares(TextSink& out, std::size_t count, std::size_t share,
                     const std::function<void(TextSink&, std::size_t, std::size_t)>& write_range) {
    share = std::max<std::size_t>(share, 1);
    ShareWriters writers(count, share, write_range);
    if (writers.workers() <= 1) {
        write_range(out, 0, count);
        return;
    }
    writers.write(out);
}

}  // namespace chronark
