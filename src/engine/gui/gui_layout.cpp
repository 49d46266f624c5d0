/*
 * Hands out rectangles along one axis and measures, as it goes, what the group asks for; the next
 * frame's group turns that measure into the share of each stretching control.
 */
#include "engine/gui/gui_layout.h"

#include <algorithm>

namespace kavrix {

GuiGroup::GuiGroup(Axis axis, const Rect& area, const Measure& before) : _axis(axis), _area(area) {
    const float spare = area.size()[axis] - before.demand.size[axis];
    // With 100 to spare and three stretching controls, each gets 33; rounding down keeps them
    // within the area.
    if (before.stretching > 0 && spare > 0) _share = std::floor(spare / before.stretching);
}

Rect GuiGroup::Peek(const GuiDemand& demand) const {
    const int across = 1 - _axis;
    Vector2 corner{_area.x, _area.y};
    Vector2 size = demand.size;
    corner[_axis] += _used;
    if (demand.stretches[_axis]) size[_axis] += _share;
    if (demand.stretches[across]) size[across] = std::max(size[across], _area.size()[across]);
    return {corner.x, corner.y, size.x, size.y};
}

Rect GuiGroup::Take(const GuiDemand& demand) {
    const int across = 1 - _axis;
    const Rect rect = Peek(demand);
    GuiDemand& total = _measure.demand;
    // Counts what was asked for, not what was stretched, or the spare room would be gone from the
    // next frame's reckoning.
    total.size[_axis] += demand.size[_axis] + (_used > 0 ? kSpacing : 0);
    total.size[across] = std::max(total.size[across], demand.size[across]);
    for (const int axis : {0, 1}) total.stretches[axis] |= demand.stretches[axis];
    _measure.stretching += demand.stretches[_axis];
    _used += rect.size()[_axis] + kSpacing;
    return rect;
}

}  // namespace kavrix
