#include "engine/render/RenderWorker.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

RenderWorker::RenderWorker() : thread_([this] { loop(); }) {}

RenderWorker::~RenderWorker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void RenderWorker::start(void (*fn)(void*), void* arg) {
    {
        std::lock_guard lock(mutex_);
        fn_ = fn, arg_ = arg, busy_ = true;
    }
    wake_.notify_one();
}

void RenderWorker::wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !busy_; });
}

void RenderWorker::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || busy_; });
        if (quit_) return;
        lock.unlock();
        fn_(arg_);
        lock.lock();
        busy_ = false;
        done_.notify_one();
    }
}

int RenderWorker::coresAvailable() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
    const unsigned n = std::thread::hardware_concurrency();
    return n ? static_cast<int>(n) : 1;
}

}  // namespace engine
