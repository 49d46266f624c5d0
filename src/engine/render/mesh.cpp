/*
 * Edits vertex streams and one index list in main memory, and packs them into a single block of
 * bytes when OnDevice has to upload them. A stream is either empty or as long as the vertices, and
 * the sub-mesh ranges cover the index list one after the other without gaps. The setters here
 * check their input before they change anything and end in Changed, which raises the version and
 * marks the GPU copy as stale. Vertices come first, since the other streams and the triangles are
 * checked against their count.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/format.h"
#include "engine/reflect/type.h"
#include "engine/render/living.h"

namespace kavrix {
namespace {

constexpr int kMostSubMeshes = 4096;

// Lays the streams of a mesh one after the other, in memory that all meshes share.
class StreamPacker {
public:
    // Clearing keeps the vectors' capacity, so packing another mesh of similar size needs no new
    // allocation.
    void Begin() {
        _bytes.clear();
        _attributes.clear();
    }

    template <class T>
    void Add(VertexSlot slot, const std::vector<T>& stream) {
        if (stream.empty()) return;
        // The offset is taken before the bytes are appended, so it marks where this stream begins:
        // with 48 bytes packed already, it is 48.
        _attributes.push_back({slot, _bytes.size(), sizeof(T)});
        const auto* first = reinterpret_cast<const std::uint8_t*>(stream.data());
        _bytes.insert(_bytes.end(), first, first + stream.size() * sizeof(T));
    }

    void AddColors(const std::vector<Color>& colors) {
        // The target needs its full size first, as transform writes through the iterator and does
        // not grow it. Without colours it becomes empty, and Add then records no attribute.
        _colors.resize(colors.size());
        std::ranges::transform(colors, _colors.begin(), ToColor32);
        Add(VertexSlot::Color, _colors);
    }

    void AddWeights(const std::vector<BoneWeight>& weights) {
        if (weights.empty()) return;
        // Indices and weights lie interleaved in one BoneWeight, so two attributes share the same
        // bytes. This one has to be recorded before Add appends them and moves the end: with 120
        // bytes packed, the indices start at 120 and the weights at 136, behind four ints of 4
        // bytes.
        _attributes.push_back(
            {VertexSlot::BoneWeights, _bytes.size() + offsetof(BoneWeight, weights), sizeof(BoneWeight)});
        Add(VertexSlot::BoneIndices, weights);
    }

    GeometryData With(std::span<const std::uint32_t> indices) const { return {_bytes, _attributes, indices}; }

private:
    Bytes _bytes;
    std::vector<VertexAttribute> _attributes;
    std::vector<Color32> _colors;
};

// Keeps a stream empty until a part has it, and complete from then on.
template <class T>
void Extend(std::vector<T>& stream, const std::vector<T>& more, std::size_t before, std::size_t after) {
    if (stream.empty() && more.empty()) return;
    // Pads for the parts before this one, and at the end for a part that lacks the stream. With
    // before 4 and after 6, an empty stream becomes 4 default elements and the part's 2; a stream
    // of 4 whose part has none just grows to 6.
    stream.resize(before);
    stream.insert(stream.end(), more.begin(), more.end());
    stream.resize(after);
}

}  // namespace

void Mesh::Changed() {
    ++_version;
    _gpu.MarkStale();
}

void Mesh::OnUnload() {
    // Fresh Data has one empty sub-mesh, not none, so sub-mesh 0 still exists afterwards.
    _data = {};
    _gpu.Reset();
    Changed();
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices) {
    // Only a shrinking mesh can strand an index, and max needs a list that is not empty. Indices
    // up to 3 allow 4 vertices; with 3 vertices the test 3 >= 3 throws.
    if (vertices.size() < _data.vertices.size() && !_data.indices.empty() &&
        std::ranges::max(_data.indices) >= vertices.size()) {
        throw std::invalid_argument("The mesh's triangles need more vertices than these; clear it first");
    }
    _data.vertices = vertices;
    // An unused stream stays empty; one in use is cut or padded with default elements.
    const auto follow = [&](auto&... streams) { (streams.resize(streams.empty() ? 0 : vertices.size()), ...); };
    follow(_data.normals, _data.colors, _data.uv, _data.uv2, _data.boneWeights);
    RecalculateBounds();
    Changed();
}

template <class T>
void Mesh::SetStream(std::vector<T>& stream, const std::vector<T>& values, const char* what) {
    // An empty vector passes at any vertex count and drops the stream.
    if (!values.empty() && values.size() != _data.vertices.size()) {
        throw std::invalid_argument(
            Format("A mesh of {0} vertices cannot take {1} {2}", vertexCount(), values.size(), what));
    }
    stream = values;
    Changed();
}

void Mesh::SetNormals(const std::vector<Vector3>& normals) { SetStream(_data.normals, normals, "normals"); }
void Mesh::SetColors(const std::vector<Color>& colors) { SetStream(_data.colors, colors, "colours"); }
void Mesh::SetUv(const std::vector<Vector2>& uv) { SetStream(_data.uv, uv, "texture coordinates"); }
void Mesh::SetUv2(const std::vector<Vector2>& uv2) { SetStream(_data.uv2, uv2, "texture coordinates"); }
void Mesh::SetBoneWeights(const std::vector<BoneWeight>& weights) { SetStream(_data.boneWeights, weights, "weights"); }

void Mesh::CheckSubMesh(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) throw std::out_of_range(Format("There is no sub-mesh {0}", subMesh));
}

// Negative indices have to be refused here, since the callers store them as unsigned 32-bit
// values, where -1 would become a huge one.
void Mesh::CheckTriangles(const std::vector<int>& triangles) const {
    if (triangles.size() % 3 != 0) throw std::invalid_argument("Triangles take three indices each");
    const int count = vertexCount();
    for (int index : triangles) {
        if (index < 0 || index >= count)
            throw std::out_of_range(Format("A mesh of {0} vertices has no vertex {1}", count, index));
    }
}

std::vector<int> Mesh::triangles() const { return {_data.indices.begin(), _data.indices.end()}; }

void Mesh::SetTriangles(const std::vector<int>& triangles) {
    CheckTriangles(triangles);
    _data.indices.assign(triangles.begin(), triangles.end());
    _data.subMeshes.assign(1, {0, triangles.size()});
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    // At least one range must remain, because back() below needs an element.
    if (count < 1 || count > kMostSubMeshes) {
        throw std::out_of_range(Format("A mesh has from 1 to {0} sub-meshes", kMostSubMeshes));
    }
    // New sub-meshes are empty and begin at the end of the index list. A smaller count drops the
    // indices of the removed ones too: from {0, 6} and {6, 6}, a count of 1 leaves {0, 6} and 6
    // indices, while 3 adds {12, 0}.
    _data.subMeshes.resize(count, {_data.indices.size(), 0});
    _data.indices.resize(_data.subMeshes.back().first + _data.subMeshes.back().count);
    Changed();
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    CheckSubMesh(subMesh);
    const auto first = _data.indices.begin() + RangeOf(subMesh).first;
    return {first, first + RangeOf(subMesh).count};
}

void Mesh::SetTriangles(const std::vector<int>& triangles, int subMesh) {
    CheckSubMesh(subMesh);
    CheckTriangles(triangles);
    IndexRange& range = _data.subMeshes[subMesh];
    const auto first = _data.indices.begin() + range.first;
    // erase returns the place behind the removed indices, which is where the new ones go; first is
    // no longer valid by then.
    _data.indices.insert(_data.indices.erase(first, first + range.count), triangles.begin(), triangles.end());
    range.count = triangles.size();
    // A different count shifts the later sub-meshes, so the starts are summed up again. Ranges {0,
    // 6} and {6, 3} become {0, 3} and {3, 3} when the first gets 3 indices.
    for (std::size_t next = 0; IndexRange & each : _data.subMeshes) each.first = std::exchange(next, next + each.count);
    Changed();
}

IndexRange Mesh::RangeOf(int subMesh) const {
    return subMesh >= 0 && subMesh < subMeshCount() ? _data.subMeshes[subMesh] : IndexRange{};
}

void Mesh::RecalculateBounds() {
    // Starts from a vertex, not from zero, or the box would always take in the origin. Without
    // vertices it is a point at zero.
    Vector3 low = _data.vertices.empty() ? Vector3::zero() : _data.vertices.front();
    Vector3 high = low;
    for (Vector3 vertex : _data.vertices) {
        low = Vector3::Min(low, vertex);
        high = Vector3::Max(high, vertex);
    }
    _data.bounds = Bounds::FromMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    const auto& vertices = _data.vertices;
    _data.normals.assign(vertices.size(), {});
    for (std::size_t i = 0; i < _data.indices.size(); i += 3) {
        const auto corners = std::span(_data.indices).subspan(i, 3);
        const Vector3 origin = vertices[corners[0]];
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in the sum at a shared vertex.
        const Vector3 normal = Vector3::Cross(vertices[corners[1]] - origin, vertices[corners[2]] - origin);
        for (auto corner : corners) _data.normals[corner] += normal;
    }
    for (Vector3& normal : _data.normals) {
        // Not normalized(): the sums of very small triangles are short, and still have a direction.
        if (const float length = normal.magnitude(); length > 0) normal /= length;
    }
    Changed();
}

void Mesh::Clear() {
    const auto clear = [](auto&... streams) { (streams.clear(), ...); };
    clear(_data.vertices, _data.normals, _data.colors, _data.uv, _data.uv2, _data.boneWeights, _data.bindposes,
          _data.indices);
    _data.subMeshes.assign(1, {});
    _data.bounds = {};
    Changed();
}

void Mesh::Append(Data& data, const CombineInstance& part, bool useMatrix) {
    if (!part.mesh) throw std::invalid_argument("A part to combine has no mesh");
    part.mesh->CheckSubMesh(part.subMeshIndex);
    const Data& more = part.mesh->_data;
    const std::size_t before = data.vertices.size();
    const std::size_t after = before + more.vertices.size();
    Extend(data.vertices, more.vertices, before, after);
    Extend(data.normals, more.normals, before, after);
    Extend(data.colors, more.colors, before, after);
    Extend(data.uv, more.uv, before, after);
    Extend(data.uv2, more.uv2, before, after);
    Extend(data.boneWeights, more.boneWeights, before, after);

    // Has to run before this part's bind poses are appended, as the shift is the number of poses
    // from earlier parts: with 20 of them, bone 3 becomes 23. Without weights the size is 0 and
    // nothing runs.
    for (std::size_t i = before; i < data.boneWeights.size(); ++i) {
        for (int& bone : data.boneWeights[i].bones) bone = static_cast<int>(bone + data.bindposes.size());
    }
    data.bindposes.insert(data.bindposes.end(), more.bindposes.begin(), more.bindposes.end());

    const IndexRange range = more.subMeshes[part.subMeshIndex];
    data.subMeshes.push_back({data.indices.size(), range.count});
    // Indices count from the first vertex of the part's own mesh: 0, 1, 2 become 4, 5, 6 behind 4
    // earlier vertices.
    for (std::size_t i = 0; i < range.count; ++i) data.indices.push_back(more.indices[range.first + i] + before);
    if (!useMatrix) return;

    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly;
    // the transform itself would tilt them.
    const Matrix4x4 forNormals = part.transform.inverse().transpose();
    for (std::size_t i = before; i < after; ++i) {
        data.vertices[i] = part.transform.MultiplyPoint3x4(data.vertices[i]);
        if (!data.normals.empty()) data.normals[i] = forNormals.MultiplyVector(data.normals[i]).normalized();
    }
    // A mirroring turns the winding round.
    if (part.transform.determinant() < 0) std::reverse(data.indices.end() - range.count, data.indices.end());
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes, bool useMatrices) {
    // Default Data holds one empty range, which would stay in front of those that Append adds.
    // Building apart from _data leaves the mesh unchanged when a part throws, and lets it be one
    // of its own parts.
    Data combined{.subMeshes = {}};
    for (const CombineInstance& part : parts) Append(combined, part, useMatrices);
    // Merging only replaces the ranges, as the indices already lie in one list. Without parts this
    // gives the one empty sub-mesh.
    if (mergeSubMeshes || parts.empty()) combined.subMeshes.assign(1, {0, combined.indices.size()});
    _data = std::move(combined);
    RecalculateBounds();
    Changed();
}

std::shared_ptr<Mesh> Mesh::Copy() const {
    // Only name and data are taken over; the new mesh has its own version and GPU slot.
    auto copy = std::make_shared<Mesh>();
    copy->SetName(name());
    copy->_data = _data;
    return copy;
}

std::size_t Mesh::byteSize() const {
    // Counts the elements in use, not the reserved capacity.
    const auto sum = [](const auto&... streams) { return (std::span(streams).size_bytes() + ...); };
    return sum(_data.vertices, _data.normals, _data.colors, _data.uv, _data.uv2, _data.boneWeights, _data.bindposes,
               _data.indices);
}

GpuGeometry& Mesh::OnDevice(RenderDevice& device) const {
    const auto upload = [&](GpuGeometry& geometry) {
        auto& packer = PerRun<StreamPacker>();
        // The packer is shared between meshes, so the bytes of the previous one have to go first.
        packer.Begin();
        packer.Add(VertexSlot::Position, _data.vertices);
        packer.Add(VertexSlot::Normal, _data.normals);
        packer.AddColors(_data.colors);
        packer.Add(VertexSlot::Uv0, _data.uv);
        packer.Add(VertexSlot::Uv1, _data.uv2);
        packer.AddWeights(_data.boneWeights);
        device.Upload(geometry, packer.With(_data.indices));
    };
    return _gpu.Get(
        device, [&] { return device.CreateGeometry(); }, upload);
}

std::vector<std::shared_ptr<Mesh>> Mesh::All() { return AllLiving<Mesh>(); }

void CombineInstance::Describe(Type<CombineInstance>& type) {
    type.Constructor<>()
        .Field("mesh", &CombineInstance::mesh, Script)
        .Field("subMeshIndex", &CombineInstance::subMeshIndex, Script)
        .Field("transform", &CombineInstance::transform, Script);
}

void Mesh::Describe(Type<Mesh>& type) {
    using Indices = const std::vector<int>&;
    // SetTriangles has two overloads, picked by parameter list: one sets the property, the other
    // is the method.
    type.Extends<Asset>()
        .Constructor<>()
        .Property("vertexCount", &Mesh::vertexCount)
        .Property("vertices", &Mesh::vertices, &Mesh::SetVertices)
        .Property("normals", &Mesh::normals, &Mesh::SetNormals)
        .Property("colors", &Mesh::colors, &Mesh::SetColors)
        .Property("uv", &Mesh::uv, &Mesh::SetUv)
        .Property("uv2", &Mesh::uv2, &Mesh::SetUv2)
        .Property("triangles", &Mesh::triangles, Overload<Indices>(&Mesh::SetTriangles))
        .Property("subMeshCount", &Mesh::subMeshCount, &Mesh::SetSubMeshCount)
        .Property("bounds", &Mesh::bounds, &Mesh::SetBounds)
        .Method("GetTriangles", &Mesh::GetTriangles)
        .Method("SetTriangles", Overload<Indices, int>(&Mesh::SetTriangles))
        .Method("RecalculateBounds", &Mesh::RecalculateBounds)
        .Method("RecalculateNormals", &Mesh::RecalculateNormals)
        .Method("Clear", &Mesh::Clear)
        .Method("CombineMeshes", &Mesh::CombineMeshes)
        .Defaults(true, true);
}

}  // namespace kavrix
