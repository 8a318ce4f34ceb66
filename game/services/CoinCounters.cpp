#include "game/services/CoinCounters.h"

#include <map>
#include <string>

namespace coincounters {

namespace {
// A function-local table: screens add themselves during static initialisation, in any order.
std::map<std::string, Refresh, std::less<>>& table() {
    static std::map<std::string, Refresh, std::less<>> t;
    return t;
}
}  // namespace

bool add(std::string_view scene, Refresh refresh) {
    table()[std::string(scene)] = refresh;
    return true;
}

Refresh find(std::string_view scene) {
    auto it = table().find(scene);
    return it == table().end() ? nullptr : it->second;
}

}  // namespace coincounters
