#pragma once
// Messages from the app's native part to the game. The native part answers by naming a
// component class, one of its operations and a string argument; the inbox queues them and
// delivers them on the main loop, never while the game is in the middle of the call that
// caused them. Delivery goes through the registry to the first live instance of the class.
//
// Invariants:
//  - post() may be called from any thread (a device transport's callbacks arrive on its own);
//    deliverPending() runs only on the main loop.
//  - deliverPending() delivers exactly the messages queued before it was called, oldest first;
//    a message posted while delivering (an answer to an answer) waits for the next frame.
//  - An unknown class or operation, a wrong argument or no live instance is logged with the
//    message text and the message is dropped; nothing is thrown.
#include <deque>
#include <mutex>
#include <string>

namespace engine {

class Engine;

struct NativeMessage {
    std::string target;     // component class, e.g. "Ads"
    std::string operation;  // e.g. "VideoEndedGood"
    std::string argument;   // the one string argument (may be empty)
    std::string describe() const;  // `Ads.VideoEndedGood("Gift")`, for the log
};

class NativeInbox {
public:
    void post(NativeMessage message);
    // Delivers what was queued before this call; returns how many were delivered to a live
    // instance (dropped ones are not counted).
    int deliverPending(Engine& engine);
    size_t pendingCount() const;
    // Messages delivered and dropped since creation, for tests and diagnostics.
    int deliveredCount() const { return delivered_; }
    int droppedCount() const { return dropped_; }

private:
    mutable std::mutex mutex_;
    std::deque<NativeMessage> queue_;
    int delivered_ = 0;
    int dropped_ = 0;
};

}  // namespace engine
