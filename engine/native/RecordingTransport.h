#pragma once
// The headless stand-in for the native part, for tests: records every call and answers the
// way a test scripts it. An answer is a message posted to the inbox when a method is called
// (delivered on the next frame, as a device's would be); a method can also be set to fail,
// which throws from call() the way a failing device call ends the calling operation.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/native/NativeInbox.h"
#include "engine/scene/NativeTransport.h"

namespace engine {

struct NativeCallFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RecordingTransport : public NativeTransport {
public:
    explicit RecordingTransport(NativeInbox* inbox = nullptr) : inbox_(inbox) {}

    void call(std::string_view method, const std::vector<std::string>& args) override;
    const std::vector<NativeCall>& history() const override { return history_; }
    void clear() { history_.clear(); }

    // When `method` is called, post target.operation with `argument`, or with the call's first
    // argument when none is given (so "ShowVideo" can answer with the id it was given).
    void answer(std::string method, std::string target, std::string operation,
                std::optional<std::string> argument = std::nullopt);
    // When `method` is called, record it and then throw NativeCallFailed.
    void failOn(std::string method) { failing_[std::move(method)] = true; }

private:
    struct Answer {
        std::string target, operation;
        std::optional<std::string> argument;
    };
    NativeInbox* inbox_;
    std::vector<NativeCall> history_;
    std::map<std::string, Answer, std::less<>> answers_;
    std::map<std::string, bool, std::less<>> failing_;
};

}  // namespace engine
