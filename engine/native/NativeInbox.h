#pragma once
// Messages from the app's native part to the game. The native part answers by naming a
// component class, one of its operations and a string argument; the inbox queues them and
// delivers them on the main loop, never while the game is in the middle of the call that
// caused them. Delivery goes through the registry to the first live instance of the class.
//
// Invariants:
//  - post() may be called from any thread (a device transport's callbacks arrive on its own);
//    deliverPending() runs only on the main loop.
//  - deliverPending() delivers the messages posted before the current frame began, oldest
//    first. A message posted during frame N (by a Start, an Update, or while delivering: an
//    answer to an answer) waits for frame N+1, wherever in the frame the pump runs.
//  - An unknown class or operation, a wrong argument or no live instance is logged with the
//    message text and the message is dropped; nothing is thrown. A message posted to be held
//    for its receiver instead waits, in order, until an instance of its class is live (an
//    answer the native part gives once per run, before the screen that takes it is loaded).
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class Engine;

struct NativeMessage {
    std::string target;            // component class
    std::string operation;         // its registered operation
    std::string argument;          // the one string argument (may be empty)
    std::string describe() const;  // `Class.Operation("argument")`, for the log
};

class NativeInbox {
public:
    // `engine` stamps each message posted on the main loop with its frame (may be null: then
    // every message is due at the next delivery).
    explicit NativeInbox(Engine* engine = nullptr);
    void post(NativeMessage message);
    // Posts a message that stays queued until its receiver class has a live instance.
    void postHeldForReceiver(NativeMessage message);
    // Delivers what was queued before this call; returns how many were delivered to a live
    // instance (dropped ones are not counted).
    int deliverPending(Engine& engine);
    size_t pendingCount() const;
    // Messages delivered and dropped since creation, for tests and diagnostics.
    int deliveredCount() const { return delivered_; }
    int droppedCount() const { return dropped_; }

private:
    struct Queued {
        NativeMessage message;
        long frame;         // frame it was posted in; due once a later frame has begun
        bool held = false;  // waits for a live receiver instead of being dropped
    };
    void enqueue(NativeMessage message, bool held);
    Engine* engine_;
    std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::deque<Queued> queue_;
    int delivered_ = 0;
    int dropped_ = 0;
};

}  // namespace engine
