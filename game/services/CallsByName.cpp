#include "game/services/CallsByName.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/native/CallByName.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

bool listLogged = false;  // per process: the list of names outside this build went to the log
statics::AutoReset resetListLogged("CallsByName", [] { listLogged = false; });

// Logged once, at the first skip, with every listed name missing, so the log says once what this
// build leaves out instead of a warning at every room entry.
void logOutsideOnce() {
    if (listLogged) return;
    listLogged = true;
    std::string names;
    for (const OpName& n : kOutsideTheHouse)
        if (!hasOperation(n.cls, n.op))
            names += (names.empty() ? "" : ", ") + std::string(n.cls) + "." + std::string(n.op);
    log::info("not in this build, skipped whenever called: ", names);
}

}  // namespace

bool outsideTheHouse(std::string_view cls, std::string_view op) {
    return std::any_of(std::begin(kOutsideTheHouse), std::end(kOutsideTheHouse),
                       [&](const OpName& n) { return n.cls == cls && n.op == op; });
}

void callByName(std::string_view cls, std::string_view op, std::span<const Value> args, std::string_view source) {
    if (!Engine::hasCurrent()) return;
    if (outsideTheHouse(cls, op) && !hasOperation(cls, op)) {
        logOutsideOnce();
        return;
    }
    callFirstInstance(Engine::current(), cls, op, args, source);
}

void callByName(CheckedOp target, std::initializer_list<Value> args, std::string_view source) {
    callByName(target.name().cls, target.name().op, std::span<const Value>(args.begin(), args.size()), source);
}
