/*
 * Collects vertices and indices in plain vectors and gives the device a copy when a draw calls
 * OnDevice. Edits go through EditVertices or EditIndices, which mark that copy stale, so a change
 * leads to one upload at the next draw and unchanged geometry is drawn from what the device
 * already has.
 */
#include "engine/render/dynamic_geometry.h"

#include <algorithm>
#include <stdexcept>

namespace kavrix {
namespace {

constexpr VertexAttribute kAttributes[] = {
    {VertexSlot::Position, offsetof(FlatVertex, position), sizeof(FlatVertex)},
    {VertexSlot::Color, offsetof(FlatVertex, color), sizeof(FlatVertex)},
    {VertexSlot::Uv0, offsetof(FlatVertex, uv0), sizeof(FlatVertex)},
    {VertexSlot::Uv1, offsetof(FlatVertex, uv1), sizeof(FlatVertex)},
};

}  // namespace

std::vector<FlatVertex>& DynamicGeometry::EditVertices() {
    // The mark is made when the reference is handed out, so writes through a reference kept past
    // the next draw go unnoticed.
    _gpu.MarkStale();
    return _vertices;
}

std::vector<std::uint32_t>& DynamicGeometry::EditIndices() {
    _gpu.MarkStale();
    return _indices;
}

void DynamicGeometry::Clear() {
    EditVertices().clear();
    _indices.clear();
}

void DynamicGeometry::AddLine(const FlatVertex& from, const FlatVertex& to) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    EditVertices().insert(_vertices.end(), {from, to});
    _indices.insert(_indices.end(), {first, first + 1});
}

void DynamicGeometry::AddQuad(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c, const FlatVertex& d) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // `first` is read before the insertion: with 4 vertices present, the new indices are 4, 5, 6,
    // 6, 7, 4.
    EditVertices().insert(_vertices.end(), {a, b, c, d});
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

GpuGeometry& DynamicGeometry::OnDevice(RenderDevice& device) const {
    const auto upload = [&](GpuGeometry& geometry) {
        // The emptiness test comes first, because the maximum of an empty range is undefined.
        if (!_indices.empty() && std::ranges::max(_indices) >= _vertices.size()) {
            throw std::out_of_range("An index of dynamic geometry points past its vertices");
        }
        const ByteView bytes(reinterpret_cast<const std::uint8_t*>(_vertices.data()),
                             _vertices.size() * sizeof(FlatVertex));
        device.Upload(geometry, {bytes, kAttributes, _indices});
    };
    return _gpu.Get(
        device, [&] { return device.CreateGeometry(); }, upload);
}

}  // namespace kavrix
