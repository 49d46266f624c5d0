// Children in equal cells, in rows and columns.
#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace kavrix {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    // Flexible takes as many cells along the start axis as there is room for.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Set(_cellSize, size); }
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Set(_spacing, spacing); }
    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { Set(_startCorner, corner); }
    RectTransform::Axis startAxis() const { return _startAxis; }
    void SetStartAxis(RectTransform::Axis axis) { Set(_startAxis, axis); }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { Set(_constraint, constraint); }
    int constraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { Set(_constraintCount, count < 1 ? 1 : count); }

    static void Describe(Type<GridLayoutGroup>& type);

private:
    LayoutSizes MeasureChildren(int axis) const override;
    void PlaceChildren(int axis) override;

    int mainAxis() const { return _startAxis == RectTransform::Axis::Horizontal ? 0 : 1; }
    // The axis whose number of cells is given; the other's follows from the number of children.
    int GivenAxis() const;
    // Columns and rows.
    std::array<int, 2> CellCounts() const;
    float Length(int axis, int cells) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    RectTransform::Axis _startAxis = RectTransform::Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace kavrix
