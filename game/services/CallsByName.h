#pragma once
// Calls by name from game code, checked. Game code calls another class directly (through its
// `instance`, or engine::FirstInstance<T>) whenever that class is linked into the game, so the
// compiler checks those calls. By name it reaches only the screens of the play side, which stand
// above the house and the services and so may not be included by them, and which a build may
// leave out.
//
// Those names stand once in kOutsideTheHouse. A call site writes its target as "Class.Op", and
// that text must be a row of the table or the build fails: the check runs at compile time. A
// test holds every row, and every owner of a video reward, against the registry: a listed name
// must not be registered (a row of a missing class, its class neither), and an owner off the list
// must be registered with the arguments the bridge passes. So a rename or a typo on either side
// fails that test rather than a player's run, and a screen that joins the build has its rows
// taken off and is told through an event it subscribes to (it stands above its callers).
//
// A call of a listed name that finds nothing registered is skipped; the first such skip of a
// process logs the whole list once, so every room entry does not log the same expected misses
// and a real breakage (an unknown name off the list) stands out in the log as a warning.
//
// Errors: nothing throws. Every other miss (no live instance, wrong arguments, an operation that
// threw) is logged with the caller's `source` (engine/native/CallByName.h).
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/core/Value.h"

// What is missing for a name: the operation of a class the game has, or the class itself.
enum class Reach { Operation, Class };

struct OpName {
    std::string_view cls;
    std::string_view op;
    Reach reach;
};

// Every (class, operation) that game code calls by name or names as a video reward's owner
// (Ads::rewardTable()), all outside this build: one table, so that a screen that joins the build
// takes its rows out in one place.
inline constexpr OpName kOutsideTheHouse[] = {
    // Owners of video rewards (Ads::rewardTable()) whose screens are not in this build.
    {"DajPare", "Odgledano", Reach::Class},
    {"MainMenu", "Odgledano", Reach::Class},
};

// A "Class.Op" that stands in kOutsideTheHouse. Built at compile time only: any other text is a
// compile error that points at the call site.
class CheckedOp {
public:
    consteval CheckedOp(const char* qualified) : name_{} {
        const std::string_view q(qualified);
        const size_t dot = q.find('.');
        for (const OpName& n : kOutsideTheHouse)
            if (dot != std::string_view::npos && n.cls == q.substr(0, dot) && n.op == q.substr(dot + 1)) {
                name_ = n;
                return;
            }
        throw "not a row of kOutsideTheHouse (game/services/CallsByName.h): call the class directly, or list it there";
    }
    const OpName& name() const { return name_; }

private:
    OpName name_;
};

// Calls target on the first live instance of its class; `source` names the caller in the log.
void callByName(CheckedOp target, std::initializer_list<engine::Value> args, std::string_view source);
// The same for a name that comes from data (the video rewards' owners), checked by the test.
void callByName(std::string_view cls, std::string_view op, std::span<const engine::Value> args,
                std::string_view source);

// True when (cls, op) is a row of kOutsideTheHouse, whether or not it has been registered since.
bool outsideTheHouse(std::string_view cls, std::string_view op);
