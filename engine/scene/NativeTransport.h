#pragma once
// The way to the app's native part: the game calls it by method name with string arguments,
// and it answers with messages that name an operation of the game, delivered on the main loop.
// The desktop build has a stand-in; a phone build would add its own transport.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct NativeCall {
    std::string method;
    std::vector<std::string> args;
};

class NativeTransport {
public:
    virtual ~NativeTransport() = default;
    // A call to the native part. Failures there are the caller's to bear (see Ads).
    virtual void call(std::string_view method, const std::vector<std::string>& args) = 0;
    // Every call so far, oldest first (the stand-ins record them; a device transport may not).
    virtual const std::vector<NativeCall>& history() const = 0;

    int count(std::string_view method) const {
        int n = 0;
        for (auto& c : history()) n += c.method == method;
        return n;
    }
    const NativeCall* last(std::string_view method) const {
        for (auto it = history().rbegin(); it != history().rend(); ++it)
            if (it->method == method) return &*it;
        return nullptr;
    }
};

}  // namespace engine
