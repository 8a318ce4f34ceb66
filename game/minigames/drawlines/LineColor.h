#pragma once
// One line drawer per colour. The line is the list of cell centres (canvas pixels) it runs
// through; the board's cells show it in the colour. The five twins differ only in the colour
// they stand for, so the registry knows each by its own name.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class LineColor : public engine::Component {
public:
    std::vector<engine::Vec3> Line;  // the points, first at the starting dot
    engine::Vec3 OldPoz;             // the point before last
    engine::Vec3 NewPoz;             // the last point
    engine::Vec3 TestPoz;            // the point two before last

    // The step onto `p`; returns false when the step goes diagonal or back onto the point two
    // back (the colour's lines are then removed by the caller).
    bool LineMove(engine::Vec3 p);
    void Clear();

    template <typename T> static void registerLine(engine::ClassBuilder<T>& b) {
        b.template field<std::vector<engine::Vec3>>("Line", &LineColor::Line);
        b.template field<engine::Vec3>("OldPoz", &LineColor::OldPoz);
        b.template field<engine::Vec3>("NewPoz", &LineColor::NewPoz);
        b.template field<engine::Vec3>("TestPoz", &LineColor::TestPoz);
    }
};

#define ZUZU_LINE_COLOR(Name)                                                               \
    class Name : public LineColor {                                                         \
    public:                                                                                 \
        static void Register(engine::ClassBuilder<Name>& b) { LineColor::registerLine(b); } \
    };

ZUZU_LINE_COLOR(LineColorBlue)
ZUZU_LINE_COLOR(LineColorGreen)
ZUZU_LINE_COLOR(LineColorRed)
ZUZU_LINE_COLOR(LineColorOrange)
ZUZU_LINE_COLOR(LineColorWhite)
#undef ZUZU_LINE_COLOR
