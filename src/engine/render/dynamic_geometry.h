// Vertices that their owner rewrites often and draws itself with `Graphics::Draw`: canvas batches, particles, lines,
// the immediate-mode GUI. Refilling keeps the memory, and only a change is uploaded.
#pragma once

#include <vector>

#include "engine/render/device/render_device.h"

namespace kavrix {

struct FlatVertex {
    Vector3 position;
    Color32 color = {255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
};

class DynamicGeometry {
public:
    explicit DynamicGeometry(Topology topology = Topology::Triangles) : _topology(topology) {}

    Topology topology() const { return _topology; }
    const std::vector<FlatVertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    IndexRange all() const { return {0, _indices.size()}; }

    // Asking for either counts as a change. An index past the vertices makes the next draw throw.
    std::vector<FlatVertex>& EditVertices();
    std::vector<std::uint32_t>& EditIndices();

    void Clear();
    void AddLine(const FlatVertex& from, const FlatVertex& to);
    // Two triangles: a, b, c and c, d, a.
    void AddQuad(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c, const FlatVertex& d);

    GpuGeometry& OnDevice(RenderDevice& device) const;

private:
    Topology _topology;
    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    mutable GpuSlot<GpuGeometry> _gpu;
};

}  // namespace kavrix
