/*
 * Works out from the time elapsed which cell is due, and moves the four texture coordinates of the
 * quad there. Start and OnEnable both reset the clock through Restart; Update picks the cell and
 * ShowCell writes it. Since the cell follows from the clock and not from a count of frames, a slow
 * frame skips cells instead of delaying them.
 */
#include "ui/animation/animated_texture.h"

#include <algorithm>

#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace kavrix {
namespace {

constexpr int kCorners = 4;

}  // namespace

void kAnimatedTexture_Ext::Start() {
    if (const auto filter = GetComponent<MeshFilter>()) _showMesh = filter->mesh();
    Restart();
}

void kAnimatedTexture_Ext::Restart() {
    _startTime = Time::realtimeSinceStartup();
    _isEnd = false;
}

void kAnimatedTexture_Ext::Update() {
    // The counts are divisors further on, so zero must not get past this line.
    if (_isEnd || std::min({colCount, rowCount, totalCells}) <= 0) return;
    if (!_showMesh || _showMesh->vertexCount() != kCorners) return;

    // At 10 fps, 0.25 seconds give index 2.
    const int index = std::max(TruncateToInt(static_cast<float>(fps) * (Time::realtimeSinceStartup() - _startTime)), 0);
    // With 4 cells, index 3 is still shown and index 4 ends the run.
    _isEnd = playOnce && index >= totalCells;
    if (!_isEnd) return ShowCell(index % totalCells);
    if (stopAtEnd) return ShowCell(totalCells - 1);
    _showMesh->SetUv(std::vector<Vector2>(kCorners));
}

void kAnimatedTexture_Ext::ShowCell(int cell) {
    const Vector2 size{1 / static_cast<float>(colCount), 1 / static_cast<float>(rowCount)};
    const float column = static_cast<float>(colNumber) + static_cast<float>(cell % colCount);
    const float row = static_cast<float>(rowNumber) + static_cast<float>(cell / colCount);
    // Rows count downwards but v grows upwards. In a 4 by 4 sheet cell 5 is column 1, row 1, and
    // its lower left corner is (0.25, 0.5).
    _offset = {column * size.x, 1 - size.y - row * size.y};
    // The order is lower left, upper right, lower right, upper left, and must match the vertices
    // of the quad.
    _showMesh->SetUv({_offset, _offset + size, _offset + Vector2{size.x, 0}, _offset + Vector2{0, size.y}});
}

void kAnimatedTexture_Ext::Describe(Type<kAnimatedTexture_Ext>& type) {
    using Self = kAnimatedTexture_Ext;
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("colCount", &Self::colCount, Stored)
        .Field("rowCount", &Self::rowCount, Stored)
        .Field("rowNumber", &Self::rowNumber, Stored)
        .Field("colNumber", &Self::colNumber, Stored)
        .Field("totalCells", &Self::totalCells, Stored)
        .Field("fps", &Self::fps, Stored)
        .Field("playOnce", &Self::playOnce, Stored)
        .Field("stopAtEnd", &Self::stopAtEnd, Stored);
}

}  // namespace kavrix
