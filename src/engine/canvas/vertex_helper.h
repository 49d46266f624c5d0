// The mesh of one graphic while it is being built: filled by the graphic, changed by its mesh effects, and then kept
// by its canvas renderer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/scene_pool.h"

namespace kavrix {

struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0;  // in the main texture
    Vector2 uv1;  // in the alpha texture

    bool operator==(const UIVertex&) const = default;
};

class VertexHelper {
public:
    // A mesh must stay below this many vertices; adding the one that reaches it throws.
    static constexpr int kVertexLimit = 65000;
    static constexpr int kMostQuads = (kVertexLimit - 1) / 4;

    // Keeps the memory.
    void Clear();
    // Room for that many more quads, so that a mesh of a known size is not grown a vertex at a time.
    void ReserveQuads(int quads);
    void AddVert(const UIVertex& vertex);
    // Throws unless all three vertices exist.
    void AddTriangle(int a, int b, int c);
    // The corners go round from the bottom left through the top left.
    void AddQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d);
    void AddQuad(const Rect& area, Color32 color, const Rect& uv);
    // Makes the mesh consist of `times` copies of itself, one after the other.
    void Repeat(int times);

    int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(_indices.size()); }
    std::span<UIVertex> vertices() { return _vertices; }
    std::span<const UIVertex> vertices() const { return _vertices; }
    std::span<const uint32_t> indices() const { return _indices; }

private:
    // A renderer keeps its mesh as long as it lives: from the scene pool, its memory lies beside the meshes made with
    // it, in the order in which a canvas's batch reads them, and goes back without the heap's work on each block.
    std::vector<UIVertex, scene_pool::InOrderAllocator<UIVertex>> _vertices;
    std::vector<uint32_t, scene_pool::InOrderAllocator<uint32_t>> _indices;
};

}  // namespace kavrix
