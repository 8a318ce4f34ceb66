#include "game/minigames/drawlines/LineColor.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace engine;

namespace {
// Equal within a relative 1e-6, floored at 8 × the smallest float (for points at 0).
bool near(float a, float b) {
    const float tol = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
    return std::abs(a - b) <= tol;
}
bool same(Vec3 a, Vec3 b) { return near(a.x, b.x) && near(a.y, b.y); }
}  // namespace

bool LineColor::LineMove(Vec3 p) {
    Line.push_back(p);
    const size_t n = Line.size();
    OldPoz = n >= 2 ? Line[n - 2] : p;
    NewPoz = p;
    TestPoz = n >= 3 ? Line[n - 3] : p;
    if (n >= 2 && !near(p.x, OldPoz.x) && !near(p.y, OldPoz.y)) return false;  // a diagonal step
    if (n >= 3 && same(p, TestPoz)) return false;                              // doubled back
    return true;
}

void LineColor::Clear() {
    Line.clear();
    OldPoz = NewPoz = TestPoz = Vec3{};
}

ZUZU_REGISTER_COMPONENT(LineColorBlue)
ZUZU_REGISTER_COMPONENT(LineColorGreen)
ZUZU_REGISTER_COMPONENT(LineColorRed)
ZUZU_REGISTER_COMPONENT(LineColorOrange)
ZUZU_REGISTER_COMPONENT(LineColorWhite)
