/*
 * Lays children out in a line, sharing the room along the main axis and fitting each child
 * separately across it. SizesOf supplies the sizes of a child for both measuring and placing, so
 * the two agree on what it asks for. Placing first works out a cell for each child, and
 * PlaceInCell then fills the cell or aligns the child in it.
 */
#include "engine/canvas/layout/linear_layout_group.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace kavrix {

LayoutSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    const float own = child.rect().size()[axis];
    // An uncontrolled child has its present size as both minimum and preferred, so its cell never
    // shrinks below it.
    LayoutSizes sizes = _controlsSize[axis] ? LayoutSizes::Of(child, axis) : LayoutSizes{own, own};
    if (_expands[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::MeasureChildren(int axis) const {
    const bool along = axis == _mainAxis;
    // Along the line sizes add up; across it the largest child decides.
    const auto join = [along](float& total, float size) { total = along ? total + size : std::max(total, size); };

    const float gaps = along && !children().empty() ? _spacing * static_cast<float>(children().size() - 1) : 0;
    LayoutSizes total{gaps, gaps};
    for (const RectTransform* child : children()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        join(total.min, sizes.min);
        join(total.preferred, sizes.preferred);
        join(total.flexible, sizes.flexible);
    }
    return total;
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis) {
    const LayoutSizes total = MeasureChildren(axis);
    // Minimums 50, preferred sizes 100 and a gap of 10 for two children give totals of 110 and
    // 210. Room 160 lies halfway, so each cell is 75, and 75 + 10 + 75 fills the room.
    const float towardsPreferred = Mathf::InverseLerp(total.min, total.preferred, Room(axis));
    const float spare = std::max(Room(axis) - total.preferred, 0.0f);
    const float perWeight = total.flexible > 0 ? spare / total.flexible : 0;

    // Flexible children use up the spare room, which leaves nothing to align.
    float offset = total.flexible > 0 ? 0 : Lead(axis, spare);
    for (RectTransform* child : children()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const float cell = Mathf::Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perWeight;
        PlaceInCell(*child, axis, offset, cell);
        offset += cell + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(int axis) {
    for (RectTransform* child : children()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        // With minimum 50 and preferred 120, room 200 gives a cell of 120, or 200 if the child is
        // flexible. Room 30 still gives 50, and the child overflows.
        const float cell = Mathf::Clamp(Room(axis), sizes.min, sizes.flexible > 0 ? Mathf::Infinity : sizes.preferred);
        PlaceInCell(*child, axis, Lead(axis, Room(axis) - cell), cell);
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceInCell(RectTransform& child, int axis, float offset, float cell) const {
    const float size = _controlsSize[axis] ? cell : child.rect().size()[axis];
    // A controlled child fills its cell, so the extra lead is zero.
    PlaceChild(child, axis, offset + Lead(axis, cell - size), size);
}

void HorizontalOrVerticalLayoutGroup::Describe(Type<HorizontalOrVerticalLayoutGroup>& type) {
    using Self = HorizontalOrVerticalLayoutGroup;
    constexpr Use kUse = Stored | Script;
    type.Extends<LayoutGroup>()
        .Property("spacing", &Self::spacing, &Self::SetSpacing, kUse)
        .Property("childControlWidth", &Self::childControlWidth, &Self::SetChildControlWidth, kUse)
        .Property("childControlHeight", &Self::childControlHeight, &Self::SetChildControlHeight, kUse)
        .Property("childForceExpandWidth", &Self::childForceExpandWidth, &Self::SetChildForceExpandWidth, kUse)
        .Property("childForceExpandHeight", &Self::childForceExpandHeight, &Self::SetChildForceExpandHeight, kUse);
}

void HorizontalLayoutGroup::Describe(Type<HorizontalLayoutGroup>& type) {
    type.Extends<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Describe(Type<VerticalLayoutGroup>& type) { type.Extends<HorizontalOrVerticalLayoutGroup>(); }

}  // namespace kavrix
