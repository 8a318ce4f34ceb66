#pragma once
// A second thread for the software renderer: a frame's tiles split in two bands of rows, one
// drawn here and one there (each writes only its own rows). A job is a plain function and its
// argument, so handing one over allocates nothing.
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

class RenderWorker {
public:
    RenderWorker();
    ~RenderWorker();
    RenderWorker(const RenderWorker&) = delete;
    RenderWorker& operator=(const RenderWorker&) = delete;

    // Runs fn(arg) on the worker; wait() before the next start() or before what it uses goes.
    void start(void (*fn)(void*), void* arg);
    void wait();

    // The cores this process may run on (its affinity, where the system tells).
    static int coresAvailable();

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    void (*fn_)(void*) = nullptr;
    void* arg_ = nullptr;
    bool busy_ = false, quit_ = false;
    std::thread thread_;
};

}  // namespace engine
