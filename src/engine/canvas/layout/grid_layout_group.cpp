/*
 * Measures and places children in a grid of equal cells. One axis gets its number of cells from
 * the constraint or from the room, and the other gets as many as the children then need. Measuring
 * and placing both go through CellCounts, which reads the current room, so a width must be settled
 * before heights that depend on it.
 */
#include "engine/canvas/layout/grid_layout_group.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace kavrix {

int GridLayoutGroup::GivenAxis() const {
    if (_constraint == Constraint::Flexible) return mainAxis();
    return _constraint == Constraint::FixedColumnCount ? 0 : 1;
}

std::array<int, 2> GridLayoutGroup::CellCounts() const {
    const int count = static_cast<int>(children().size());
    if (count == 0) return {0, 0};

    const int axis = GivenAxis();
    int cells = std::min(_constraintCount, count);
    if (_constraint == Constraint::Flexible) {
        constexpr float kRounding = 0.001f;
        // n cells take n * cell + (n - 1) * spacing, hence the added spacing: room 320, cells of
        // 100 and gaps of 10 give 330 / 110 = 3. kRounding keeps a result just under 3 from being
        // cut to 2.
        const float fitting = (Room(axis) + _spacing[axis] + kRounding) / (_cellSize[axis] + _spacing[axis]);
        // Limited while still a float, as casting one too large for an int is undefined. At least
        // one cell also keeps the next division valid.
        cells = fitting >= count ? count : fitting >= 1 ? static_cast<int>(fitting) : 1;
    }
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int others = (count + cells - 1) / cells;
    return axis == 0 ? std::array{cells, others} : std::array{others, cells};
}

float GridLayoutGroup::Length(int axis, int cells) const {
    return cells == 0 ? 0 : cells * _cellSize[axis] + (cells - 1) * _spacing[axis];
}

LayoutSizes GridLayoutGroup::MeasureChildren(int axis) const {
    if (axis != GivenAxis() || children().empty()) {
        const float length = Length(axis, CellCounts()[axis]);
        return {length, length};
    }
    if (_constraint != Constraint::Flexible) return {Length(axis, _constraintCount), Length(axis, _constraintCount)};
    // Left free, the grid would be square.
    return {Length(axis, 1), Length(axis, static_cast<int>(std::ceil(std::sqrt(children().size()))))};
}

void GridLayoutGroup::PlaceChildren(int axis) {
    const std::array<int, 2> counts = CellCounts();
    const float lead = Lead(axis, Room(axis) - Length(axis, counts[axis]));
    // Bit 0 of Corner means right and bit 1 means lower, so the order of its values matters:
    // LowerLeft, 2, flips only y.
    const bool fromFarEnd = static_cast<int>(_startCorner) >> axis & 1;

    int index = 0;
    for (RectTransform* child : children()) {
        int cell = axis == mainAxis() ? index % counts[mainAxis()] : index / counts[mainAxis()];
        if (fromFarEnd) cell = counts[axis] - 1 - cell;
        PlaceChild(*child, axis, lead + cell * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
        ++index;
    }
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    using Self = GridLayoutGroup;
    type.Extends<LayoutGroup>()
        .Property("cellSize", &Self::cellSize, &Self::SetCellSize, Stored | Script)
        .Property("spacing", &Self::spacing, &Self::SetSpacing, Stored | Script)
        .Property("startCorner", &Self::startCorner, &Self::SetStartCorner, Stored | Script)
        .Property("startAxis", &Self::startAxis, &Self::SetStartAxis, Stored | Script)
        .Property("constraint", &Self::constraint, &Self::SetConstraint, Stored | Script)
        .Property("constraintCount", &Self::constraintCount, &Self::SetConstraintCount, Stored | Script);
}

}  // namespace kavrix
