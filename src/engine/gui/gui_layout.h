// One row or column of the immediate-mode GUI while it is being filled. Controls are placed as they come, so what
// depends on later ones, the share of the spare room, is taken from how the group measured a frame ago.
#pragma once

#include "engine/base/math.h"

namespace kavrix {

// What a control asks for: its least size, and for each axis whether it takes spare room too.
struct GuiDemand {
    Vector2 size;
    std::array<bool, 2> stretches{};
};

class GuiGroup {
public:
    enum Axis { kRow, kColumn };
    static constexpr float kSpacing = 4;

    struct Measure {
        GuiDemand demand{.stretches = {true, false}};
        int stretching = 0;  // controls that share the spare room along the group
    };

    GuiGroup(Axis axis, const Rect& area, const Measure& before);

    Axis axis() const { return _axis; }
    const Rect& area() const { return _area; }
    const Measure& measure() const { return _measure; }

    // Where the next control would go; Take also moves on past it.
    Rect Peek(const GuiDemand& demand) const;
    Rect Take(const GuiDemand& demand);

private:
    Axis _axis;
    Rect _area;
    float _share = 0;
    float _used = 0;
    Measure _measure{.demand = {}};
};

}  // namespace kavrix
