// The base of the components that place their object's active children. It anchors them at its upper left corner, and
// tells the layout around it how much room they need.
#pragma once

#include <array>

#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/canvas/layout/layout_sizes.h"
#include "engine/canvas/text_anchor.h"

namespace kavrix {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    float leading(int axis) const { return axis == 0 ? left : top; }
    float total(int axis) const { return axis == 0 ? left + right : top + bottom; }

    bool operator==(const RectOffset&) const = default;
    static void Describe(Type<RectOffset>& type);
};

class LayoutGroup : public LayoutBehaviour, public ILayoutElement {
public:
    RectOffset padding() const { return _padding; }
    void SetPadding(RectOffset padding) { Set(_padding, padding); }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { Set(_childAlignment, alignment); }

    void CalculateLayoutInputHorizontal() final;
    void CalculateLayoutInputVertical() final { Measure(1); }
    float minWidth() const final { return _sizes[0].min; }
    float preferredWidth() const final { return _sizes[0].preferred; }
    float flexibleWidth() const final { return _sizes[0].flexible; }
    float minHeight() const final { return _sizes[1].min; }
    float preferredHeight() const final { return _sizes[1].preferred; }
    float flexibleHeight() const final { return _sizes[1].flexible; }

    // Places the children along an axis that has been measured.
    void Arrange(int axis);

    static void Describe(Type<LayoutGroup>& type);

protected:
    // Both work inside the padding.
    virtual LayoutSizes MeasureChildren(int axis) const = 0;
    virtual void PlaceChildren(int axis) = 0;

    void OnTransformChildrenChanged() override { SetDirty(); }

    // Good from measuring to arranging.
    const std::vector<RectTransform*>& children() const { return _children; }
    // The length inside the padding.
    float Room(int axis) const { return rectTransform().rect().size()[axis] - _padding.total(axis); }
    // How much of the spare room goes before the children.
    float Lead(int axis, float spare) const { return spare * AlignmentShares(_childAlignment)[axis]; }
    // `offset` runs rightward or downward from the padding.
    void PlaceChild(RectTransform& child, int axis, float offset, float size) const;

private:
    void LateUpdate() override;
    void Measure(int axis);

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _children;
    std::array<LayoutSizes, 2> _sizes;
    std::vector<std::optional<Vector2>> _arrangedSizes;
};

}  // namespace kavrix
