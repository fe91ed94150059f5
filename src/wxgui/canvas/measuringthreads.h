#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace chronark {

// A few threads that wait for work and take it up together with the calling thread, so that
// measuring many texts starts no thread of its own. The threads are started once, when first
// asked for, and stopped when this ends.
class MeasuringThreads {
  public:
    explicit MeasuringThreads(std::size_t helpers) : wanted_(helpers) {}
    ~MeasuringThreads();
    MeasuringThreads(const MeasuringThreads&) = delete;
    MeasuringThreads& operator=(const MeasuringThreads&) = delete;

    // Starts the threads unless they are; fewer when the system gives fewer.
    void start();
    // Calls work(0) on the calling thread and work(1) to work(n - 1) on as many helpers at
    // once, n being the count asked for but at most one more than the helpers there are: each
    // helper that starts before work(0) returns. Returns, when all that started are done, how
    // many parts ran. What one of them throws is thrown here.
    std::size_t run(std::size_t count, const std::function<void(std::size_t)>& work);

  private:
    void serve(std::size_t index);

    std::size_t wanted_;
    bool started_ = false;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    // The helpers asked to take part in the current job, whether they still may start, how
    // many of them started and how many of those are not done.
    std::size_t taking_part_ = 0;
    bool open_ = false;
    std::size_t joined_ = 0;
    std::size_t busy_ = 0;
    std::uint64_t job_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
};

}  // namespace chronark
