#include "dataexport/sharewriter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace chronark {
namespace {

// At most this many threads write shares beside the calling thread.
constexpr std::size_t MAX_WORKERS = 4;
// The first shares of a write hold at most this many items, and each round of shares
// twice as many as the one before, up to the share asked for: the sink gets its first
// text soon, while the later, larger shares cost less to hand over.
constexpr std::size_t FIRST_SHARE = 256;
// The block in which a thread collects a share before adding it to the share's text.
constexpr std::size_t WORKER_BLOCK_SIZE = std::size_t{64} << 10;
// The room each share's text is given when the threads start; the texts are kept for the
// writes after, unless a write made one larger than this.
constexpr std::size_t SHARE_TEXT_SIZE = std::size_t{4} << 20;

using WriteRange = std::function<void(TextSink&, std::size_t, std::size_t)>;
using RunPart = std::function<void(std::size_t)>;

// Where each share starts, and the count at the end.
std::vector<std::size_t> share_starts(std::size_t count, std::size_t share) {
    std::vector<std::size_t> starts{0};
    std::size_t size = std::min(share, FIRST_SHARE);
    for (std::size_t next = 0; next < count;) {
        next = std::min(count, next + size);
        starts.push_back(next);
        if ((starts.size() - 1) % MAX_WORKERS == 0) {
            size = std::min(share, 2 * size);
        }
    }
    return starts;
}

// The share a worker writes and the calling thread passes on: empty until the worker has
// written it, full until the calling thread has passed it on.
struct Slot {
    std::mutex mutex;
    std::condition_variable changed;
    bool full = false;
    std::string text;
    std::exception_ptr failure;
};

// What the pool's threads do for one call: worker w of workers() runs run(w).
class PoolJob {
  public:
    virtual std::size_t workers() const = 0;
    virtual void run(std::size_t worker) = 0;
    // Lets every worker end soon, after a failure.
    virtual void stop() {}

  protected:
    ~PoolJob() = default;
};

// One write: the calling thread writes share 0 itself and passes on the others, which
// worker w writes into slot w: shares 1 + w, 1 + w + workers, ..., each once the one
// before has been passed on.
class ShareJob final : public PoolJob {
  public:
    ShareJob(std::vector<std::size_t> starts, std::size_t workers, const WriteRange& write_range,
             Slot* slots)
        : starts_(std::move(starts)), workers_(workers), write_range_(write_range), slots_(slots) {
        for (std::size_t worker = 0; worker < workers_; ++worker) {
            slots_[worker].full = false;
            slots_[worker].failure = nullptr;
        }
    }
    ShareJob(const ShareJob&) = delete;
    ShareJob& operator=(const ShareJob&) = delete;
    ~ShareJob() {
        for (std::size_t worker = 0; worker < workers_; ++worker) {
            std::string& text = slots_[worker].text;
            text.clear();
            if (text.capacity() > SHARE_TEXT_SIZE) {
                std::string().swap(text);
                text.reserve(SHARE_TEXT_SIZE);
            }
        }
    }

    std::size_t workers() const override { return workers_; }
    std::size_t shares() const { return starts_.size() - 1; }

    void write_share(TextSink& sink, std::size_t share) const {
        write_range_(sink, starts_[share], starts_[share + 1]);
    }

    void run(std::size_t worker) override {
        Slot& slot = slots_[worker];
        TextSink sink([&slot](std::string_view block) { slot.text += block; }, WORKER_BLOCK_SIZE);
        for (std::size_t share = 1 + worker; share < shares(); share += workers_) {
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
                write_share(sink, share);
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

    // Passes on the share the worker has written, once it has; its failure propagates.
    void pass_on(TextSink& out, std::size_t share) {
        Slot& slot = slots_[(share - 1) % workers_];
        std::unique_lock lock(slot.mutex);
        slot.changed.wait(lock, [&] { return slot.full; });
        if (slot.failure) {
            std::rethrow_exception(slot.failure);
        }
        out.append(slot.text);
        slot.full = false;
        slot.changed.notify_all();
    }

    // Lets every worker end after the share it writes.
    void stop() override {
        stopping_ = true;
        for (std::size_t worker = 0; worker < workers_; ++worker) {
            std::lock_guard lock(slots_[worker].mutex);
            slots_[worker].changed.notify_all();
        }
    }

  private:
    const std::vector<std::size_t> starts_;
    const std::size_t workers_;
    const WriteRange& write_range_;
    Slot* const slots_;
    // Set before every slot is told, so a worker that waits on its slot sees it.
    std::atomic<bool> stopping_ = false;
};

// The threads that write shares, started with the first write that has use for them and
// kept for the writes after it, so that a write starts none. One write uses them at a time.
class SharePool {
  public:
    static SharePool& instance() {
        static SharePool pool;
        return pool;
    }

    SharePool(const SharePool&) = delete;
    SharePool& operator=(const SharePool&) = delete;

    ~SharePool() {
        {
            std::lock_guard lock(mutex_);
            quitting_ = true;
        }
        work_.notify_all();
        threads_.clear();
    }

    std::size_t size() const { return workers_; }
    // The slot of each thread, for the write that uses them.
    Slot* slots() { return slots_.get(); }
    // Taken by the write that uses the threads.
    std::mutex& busy() { return busy_; }

    // Has the job's workers run it; answers at once.
    void start(PoolJob& job) {
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            running_ = job.workers();
            ++generation_;
        }
        work_.notify_all();
    }

    // Waits until every worker of the job has ended.
    void finish() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return running_ == 0; });
        job_ = nullptr;
    }

  private:
    SharePool()
        : workers_(
              std::min(static_cast<std::size_t>(std::thread::hardware_concurrency()), MAX_WORKERS)),
          slots_(std::make_unique<Slot[]>(workers_)) {
        threads_.reserve(workers_);
        for (std::size_t worker = 0; worker < workers_; ++worker) {
            slots_[worker].text.reserve(SHARE_TEXT_SIZE);
            threads_.emplace_back([this, worker] { serve(worker); });
        }
    }

    void serve(std::size_t worker) {
        std::uint64_t seen = 0;
        for (;;) {
            PoolJob* job = nullptr;
            {
                std::unique_lock lock(mutex_);
                work_.wait(lock, [&] { return quitting_ || generation_ != seen; });
                if (quitting_) {
                    return;
                }
                seen = generation_;
                // A job that has ended, or one with fewer workers.
                if (job_ == nullptr || worker >= job_->workers()) {
                    continue;
                }
                job = job_;
            }
            job->run(worker);
            std::lock_guard lock(mutex_);
            if (--running_ == 0) {
                done_.notify_all();
            }
        }
    }

    std::mutex busy_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    PoolJob* job_ = nullptr;
    std::uint64_t generation_ = 0;
    std::size_t running_ = 0;
    bool quitting_ = false;
    const std::size_t workers_;
    std::unique_ptr<Slot[]> slots_;
    // Last, so that the threads end before what they use goes.
    std::vector<std::jthread> threads_;
};

// Ends the job's workers when the write ends, also when it fails.
class FinishedJob {
  public:
    FinishedJob(SharePool& pool, PoolJob& job) : pool_(pool), job_(job) { pool_.start(job_); }
    FinishedJob(const FinishedJob&) = delete;
    FinishedJob& operator=(const FinishedJob&) = delete;
    ~FinishedJob() {
        job_.stop();
        pool_.finish();
    }

  private:
    SharePool& pool_;
    PoolJob& job_;
};

// Parts 1 to parts - 1 of a call of run_in_parts, worker w running parts 1 + w, 1 + w +
// workers, ...; each worker's first failure is kept for the calling thread.
class PartsJob final : public PoolJob {
  public:
    PartsJob(std::size_t parts, std::size_t workers, const RunPart& run_part)
        : parts_(parts), workers_(workers), run_part_(run_part), failures_(workers) {}

    std::size_t workers() const override { return workers_; }

    void run(std::size_t worker) override {
        try {
            for (std::size_t part = 1 + worker; part < parts_; part += workers_) {
                run_part_(part);
            }
        } catch (...) {
            failures_[worker] = std::current_exception();
        }
    }

    // Once the workers have ended: the failure of the lowest worker that failed.
    void rethrow_failure() const {
        for (const std::exception_ptr& failure : failures_) {
            if (failure) {
                std::rethrow_exception(failure);
            }
        }
    }

  private:
    const std::size_t parts_;
    const std::size_t workers_;
    const RunPart& run_part_;
    std::vector<std::exception_ptr> failures_;
};

}  // namespace

void write_in_shares(TextSink& out, std::size_t count, std::size_t share,
                     const WriteRange& write_range) {
    std::vector<std::size_t> starts = share_starts(count, std::max<std::size_t>(share, 1));
    const std::size_t shares = starts.size() - 1;
    if (shares <= 1) {
        write_range(out, 0, count);
        return;
    }
    SharePool& pool = SharePool::instance();
    // A write while the threads are in use (by another thread) is written alone.
    std::unique_lock busy(pool.busy(), std::try_to_lock);
    const std::size_t workers = std::min(pool.size(), shares - 1);
    if (!busy.owns_lock() || workers == 0) {
        write_range(out, 0, count);
        return;
    }
    ShareJob job(std::move(starts), workers, write_range, pool.slots());
    const FinishedJob finished(pool, job);
    job.write_share(out, 0);
    for (std::size_t next = 1; next < shares; ++next) {
        job.pass_on(out, next);
    }
}

void run_in_parts(std::size_t parts, const RunPart& run_part) {
    SharePool& pool = SharePool::instance();
    std::unique_lock busy(pool.busy(), std::defer_lock);
    if (parts > 1) {
        busy.try_lock();
    }
    const std::size_t workers = parts > 1 ? std::min(pool.size(), parts - 1) : 0;
    if (!busy.owns_lock() || workers == 0) {
        for (std::size_t part = 0; part < parts; ++part) {
            run_part(part);
        }
        return;
    }
    PartsJob job(parts, workers, run_part);
    {
        const FinishedJob finished(pool, job);
        run_part(0);
    }
    job.rethrow_failure();
}

}  // namespace chronark
