// Delayed calls name their operation as a string (`Invoke("EffectGameBedroom", 0.1f)`), so a
// typo compiles and the call is only logged, at run time, on the path that makes it. Here every
// Invoke, InvokeRepeating, CancelInvoke and IsInvoking in the game's sources is read and its
// name looked up among the operations of the class it is called on.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "tests/support/SourceFiles.h"

namespace {

struct DelayedCall {
    std::string where;  // file:line
    std::string cls;    // the class it is called on; empty when only a parameter names it
    std::string op;
};

// The receiver: `X::instance->Invoke` is X; a bare `Invoke` is the class whose member function
// encloses it (the last `Class::Member(` definition above it); `name.Invoke` on a parameter is
// left open.
std::vector<DelayedCall> delayedCallsInSources() {
    static const std::regex call(
        R"re((?:(\w+)::instance->|(\w+)(?:\.|->))?\b(Invoke|InvokeRepeating|CancelInvoke|IsInvoking)\(\s*"(\w*)")re");
    static const std::regex definition(R"(^(?:[\w:<>*&]+\s+)*?(\w+)::~?\w+\()");
    std::vector<DelayedCall> out;
    std::map<std::string, std::string> enclosing;  // file -> class of the member function being read
    sources::forEachLine("game", [&](const std::string& file, int n, const std::string& line) {
        std::smatch d;
        if (std::regex_search(line, d, definition)) enclosing[file] = d[1];
        for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it) {
            const std::smatch& m = *it;
            std::string cls;
            if (m[1].matched) cls = m[1];
            else if (!m[2].matched) cls = enclosing[file];
            out.push_back({file + ":" + std::to_string(n), cls, m[4]});
        }
    });
    return out;
}

}  // namespace

TEST(DelayedCallNames, EveryDelayedCallNamesAnOperationOfItsClass) {
    const std::vector<DelayedCall> calls = delayedCallsInSources();
    // The reading must have found the calls, or the test would pass on nothing.
    ASSERT_GE(calls.size(), 25u);
    int typed = 0;
    for (const DelayedCall& c : calls) {
        SCOPED_TRACE(c.where);
        if (c.cls.empty()) {
            // Called on a component passed in: some registered class must have the operation.
            bool any = false;
            for (const std::string& name : engine::Registry::global().classNames())
                any = any || engine::Registry::global().find(name)->op(c.op);
            EXPECT_TRUE(any) << "no registered class has an operation \"" << c.op << "\"";
            continue;
        }
        ++typed;
        const engine::ClassInfo* info = engine::Registry::global().find(c.cls);
        ASSERT_NE(info, nullptr) << c.cls << " is not a registered class";
        EXPECT_NE(info->op(c.op), nullptr)
            << c.cls << " has no operation \"" << c.op << "\": the delayed call would be lost";
    }
    EXPECT_GE(typed, 25) << "most receivers must be known, or the check is weaker than it reads";
}
