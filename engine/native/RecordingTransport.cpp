/*
 * Each call goes into the history first, then meets the failing methods, then the scripted
 * answers, so a failing call is recorded but posts nothing.
 */
#include "engine/native/RecordingTransport.h"

namespace engine {

void RecordingTransport::call(std::string_view method, const std::vector<std::string>& args) {
    history_.push_back({std::string(method), args});
    if (failing_.count(method)) throw NativeCallFailed("native call \"" + std::string(method) + "\" failed");
    auto it = answers_.find(method);
    if (it == answers_.end() || !inbox_) return;
    const Answer& a = it->second;
    // An empty string set as the argument counts as given; only nullopt falls back to the call's
    // own.
    std::string arg = a.argument ? *a.argument : (args.empty() ? std::string() : args.front());
    inbox_->post({a.target, a.operation, std::move(arg)});
}

void RecordingTransport::answer(std::string method, std::string target, std::string operation,
                                std::optional<std::string> argument) {
    // A second answer for the same method replaces the first.
    answers_[std::move(method)] = Answer{std::move(target), std::move(operation), std::move(argument)};
}

}  // namespace engine
