/*
 * Holds what the layout groups share: collecting the children, adding the padding to what a
 * subclass measures, and turning offsets into anchored positions. The horizontal calculation
 * collects the children that the vertical one and both arrangements reuse, so it has to run first.
 * Arrange also records the children's sizes, which LateUpdate compares to notice changes.
 */
#include "engine/canvas/layout/layout_group.h"

#include <algorithm>

#include "engine/canvas/layout/layout_element.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

bool IsIgnored(const GameObject& child) {
    const auto* element = child.FindComponent<LayoutElement>();
    // A disabled LayoutElement does not take its object out of the layout.
    return element && element->enabled() && element->ignoreLayout();
}

std::optional<Vector2> SizeIfShown(const std::unique_ptr<GameObject>& child) {
    const RectTransform* rect = child->activeSelf() ? RectTransform::Of(*child) : nullptr;
    return rect ? std::optional(rect->sizeDelta()) : std::nullopt;
}

}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _children.clear();
    for (const auto& child : gameObject().children()) {
        if (SizeIfShown(child) && !IsIgnored(*child)) _children.push_back(RectTransform::Of(*child));
    }
    Measure(0);
}

void LayoutGroup::Measure(int axis) {
    _sizes[axis] = MeasureChildren(axis);
    _sizes[axis].min += _padding.total(axis);
    _sizes[axis].preferred += _padding.total(axis);
}

void LayoutGroup::Arrange(int axis) {
    PlaceChildren(axis);
    _arrangedSizes.clear();
    // Taken after placing, so that the group's own resizing does not count as a change. Hidden
    // children are recorded as nullopt, which keeps the entries in step with the children.
    std::ranges::transform(gameObject().children(), std::back_inserter(_arrangedSizes), SizeIfShown);
}

// A child that is a bare rectangle has no component to announce that it was shown, hidden or resized.
void LayoutGroup::LateUpdate() {
    if (!std::ranges::equal(gameObject().children(), _arrangedSizes, {}, SizeIfShown)) SetDirty();
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float offset, float size) const {
    constexpr Vector2 kUpperLeft{0, 1};
    const float inset = _padding.leading(axis) + offset;
    Vector2 sizes = child.rect().size();
    sizes[axis] = size;
    Vector2 position = child.anchoredPosition();
    // Positions run from the upper left anchor to the pivot, and y points up. With inset 30, size
    // 50 and a pivot at the middle, x is 55 and y is -55.
    position[axis] = axis == 0 ? inset + size * child.pivot().x : -inset - size * (1 - child.pivot().y);
    child.Place(kUpperLeft, kUpperLeft, position, sizes);
}

void RectOffset::Describe(Type<RectOffset>& type) {
    type.Constructor<>()
        .Constructor<float, float, float, float>()
        .Field("left", &RectOffset::left, Stored | Script)
        .Field("right", &RectOffset::right, Stored | Script)
        .Field("top", &RectOffset::top, Stored | Script)
        .Field("bottom", &RectOffset::bottom, Stored | Script);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    // The preferred sizes have no setter because they are results of measuring.
    type.Extends<UIBehaviour>()
        .Property("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding, Stored | Script)
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment, Stored | Script)
        .Property("preferredWidth", &LayoutGroup::preferredWidth)
        .Property("preferredHeight", &LayoutGroup::preferredHeight);
}

}  // namespace kavrix
