/*
 * Gathers a triangle mesh as a list of vertices and a list of indices into it. The quad functions
 * write both lists themselves, while AddVert and AddTriangle leave it to the caller to add
 * vertices before the triangles that name them.
 */
#include "engine/canvas/vertex_helper.h"

#include <algorithm>
#include <stdexcept>

namespace kavrix {

void VertexHelper::Clear() {
    _vertices.clear();
    _indices.clear();
}

void VertexHelper::ReserveQuads(int quads) {
    const auto grow = [](auto& items, size_t more) {
        // At least doubles the capacity, so that adding quads singly does not reallocate each
        // time: with 8 vertices in a full block of 8, one more quad reserves 16, not 12.
        if (items.capacity() - items.size() < more) items.reserve(std::max(items.size() + more, 2 * items.capacity()));
    };
    const auto count = static_cast<size_t>(std::clamp(quads, 0, kMostQuads));
    grow(_vertices, 4 * count);
    grow(_indices, 6 * count);
}

void VertexHelper::AddVert(const UIVertex& vertex) {
    if (currentVertCount() + 1 >= kVertexLimit)
        throw std::length_error("A UI mesh must have fewer than 65000 vertices");
    _vertices.push_back(vertex);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    // All three are checked before one is stored, so a throw leaves no part of a triangle behind.
    for (const int index : {a, b, c}) {
        if (index < 0 || index >= currentVertCount()) throw std::out_of_range("A triangle names a missing vertex");
    }
    for (const int index : {a, b, c}) _indices.push_back(index);
}

void VertexHelper::AddQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d) {
    ReserveQuads(1);
    const uint32_t first = currentVertCount();
    for (const UIVertex* corner : {&a, &b, &c, &d}) AddVert(*corner);
    // Two triangles that share the diagonal from a to c. With 8 vertices already there they are 8,
    // 9, 10 and 10, 11, 8.
    for (const uint32_t corner : {0, 1, 2, 2, 3, 0}) _indices.push_back(first + corner);
}

void VertexHelper::AddQuad(const Rect& area, Color32 color, const Rect& uv) {
    AddQuad({{area.xMin(), area.yMin()}, color, uv.min()}, {{area.xMin(), area.yMax()}, color, {uv.xMin(), uv.yMax()}},
            {{area.xMax(), area.yMax()}, color, uv.max()}, {{area.xMax(), area.yMin()}, color, {uv.xMax(), uv.yMin()}});
}

void VertexHelper::Repeat(int times) {
    // Counted before the loop, so that each pass copies the first mesh only and not the copies
    // made since.
    const int vertexCount = currentVertCount();
    const int indexCount = currentIndexCount();
    for (int copy = 1; copy < times; ++copy) {
        for (int i = 0; i < vertexCount; ++i) AddVert(UIVertex(_vertices[i]));
        // Each copy names its own vertices: with 4 in the mesh, index 3 becomes 7 in the first
        // copy and 11 in the second.
        for (int i = 0; i < indexCount; ++i) _indices.push_back(_indices[i] + copy * vertexCount);
    }
}

}  // namespace kavrix
