// Children in one row or one column. Each gets its minimum, then its share of the way to its preferred size, and then
// what is left by its flexible weight.
#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace kavrix {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Set(_spacing, spacing); }

    // A child whose size is not controlled keeps it, and is aligned in the room that it gets.
    bool childControlWidth() const { return _controlsSize[0]; }
    void SetChildControlWidth(bool controls) { Set(_controlsSize[0], controls); }
    bool childControlHeight() const { return _controlsSize[1]; }
    void SetChildControlHeight(bool controls) { Set(_controlsSize[1], controls); }
    // Makes every child flexible.
    bool childForceExpandWidth() const { return _expands[0]; }
    void SetChildForceExpandWidth(bool expands) { Set(_expands[0], expands); }
    bool childForceExpandHeight() const { return _expands[1]; }
    void SetChildForceExpandHeight(bool expands) { Set(_expands[1], expands); }

    static void Describe(Type<HorizontalOrVerticalLayoutGroup>& type);

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    LayoutSizes MeasureChildren(int axis) const override;
    void PlaceChildren(int axis) override { axis == _mainAxis ? PlaceAlong(axis) : PlaceAcross(axis); }

    LayoutSizes SizesOf(const RectTransform& child, int axis) const;
    void PlaceAlong(int axis);
    void PlaceAcross(int axis);
    void PlaceInCell(RectTransform& child, int axis, float offset, float cell) const;

    int _mainAxis;
    float _spacing = 0;
    std::array<bool, 2> _controlsSize{true, true};
    std::array<bool, 2> _expands{true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
    static void Describe(Type<HorizontalLayoutGroup>& type);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
    static void Describe(Type<VerticalLayoutGroup>& type);
};

}  // namespace kavrix
