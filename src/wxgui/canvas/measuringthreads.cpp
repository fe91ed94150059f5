/*
 * Runs one function at once on the calling thread, as index 0, and on helper threads with indices
 * from 1, and returns how many took part. run posts a job under the mutex, wakes the helpers,
 * works itself, then closes the job and waits for those that joined. The threads start at the
 * first run and end in the destructor. Only one job is held at a time, so calls of run must not
 * overlap.
 */
#include "wxgui/canvas/measuringthreads.h"

#include <algorithm>
#include <system_error>

namespace chronark {

MeasuringThreads::~MeasuringThreads() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) {
        thread.join();
    }
}

void MeasuringThreads::start() {
    if (started_) {
        return;
    }
    started_ = true;
    threads_.reserve(wanted_);
    for (std::size_t i = 1; i <= wanted_; ++i) {
        try {
            threads_.emplace_back(&MeasuringThreads::serve, this, i);
        } catch (const std::system_error&) {
            // Fewer helpers: the calling thread takes the rest.
            break;
        }
    }
}

void MeasuringThreads::serve(std::size_t index) {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
        if (stopping_) {
            return;
        }
        seen = job_;
        // The job is already marked as seen, so a helper that wakes too late or is not needed
        // sleeps until the next one.
        if (!open_ || index > taking_part_) {
            continue;
        }
        ++busy_;
        ++joined_;
        const auto* work = work_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            (*work)(index);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !failure_) {
            failure_ = failure;
        }
        if (--busy_ == 0) {
            done_.notify_one();
        }
    }
}

std::size_t MeasuringThreads::run(std::size_t count, const std::function<void(std::size_t)>& work) {
    start();
    // The caller is one of the count: with 4 threads a count of 3 gives 2 helpers. A count of 0 or
    // 1 gives none, yet work(0) still runs.
    const std::size_t helpers = std::clamp<std::size_t>(count, 1, threads_.size() + 1) - 1;
    if (helpers > 0) {
        {
            const std::lock_guard lock(mutex_);
            work_ = &work;
            taking_part_ = helpers;
            open_ = true;
            joined_ = 0;
            failure_ = nullptr;
            ++job_;
        }
        wake_.notify_all();
    }
    std::exception_ptr failure;
    try {
        work(0);
    } catch (...) {
        failure = std::current_exception();
    }
    std::size_t joined = 0;
    if (helpers > 0) {
        // A helper that has not woken up yet is not waited for: it would find nothing left.
        std::unique_lock lock(mutex_);
        // From here on no helper can join, so once busy_ is 0 none still uses the caller's
        // function. This is reached also when work(0) has thrown, and that failure then wins over
        // a helper's.
        open_ = false;
        done_.wait(lock, [this] { return busy_ == 0; });
        joined = joined_;
        if (!failure) {
            failure = failure_;
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return joined + 1;
}

}  // namespace chronark
