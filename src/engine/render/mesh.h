// Triangles with their vertex streams, in one or more sub-meshes. Front faces wind clockwise.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/render/census.h"
#include "engine/render/device/render_device.h"

namespace kavrix {

class Mesh;

struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};

    bool operator==(const BoneWeight&) const = default;
};

struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform;

    static void Describe(Type<CombineInstance>& type);
};

class Mesh : public Asset {
public:
    // The setters copy into memory that the mesh keeps, so refilling it every frame does not allocate.
    // Throws when the triangles would point past the new vertices. Other streams that are in use follow the new count,
    // and the bounds are recalculated.
    void SetVertices(const std::vector<Vector3>& vertices);
    // Each of these is empty or has one element for each vertex; anything else throws.
    void SetNormals(const std::vector<Vector3>& normals);
    void SetColors(const std::vector<Color>& colors);
    void SetUv(const std::vector<Vector2>& uv);
    void SetUv2(const std::vector<Vector2>& uv2);  // of the light map
    void SetBoneWeights(const std::vector<BoneWeight>& weights);
    void SetBindposes(const std::vector<Matrix4x4>& bindposes) {
        _data.bindposes = bindposes;
        ++_version;
    }

    int vertexCount() const { return static_cast<int>(_data.vertices.size()); }
    const std::vector<Vector3>& vertices() const { return _data.vertices; }
    const std::vector<Vector3>& normals() const { return _data.normals; }
    const std::vector<Color>& colors() const { return _data.colors; }
    const std::vector<Vector2>& uv() const { return _data.uv; }
    const std::vector<Vector2>& uv2() const { return _data.uv2; }
    const std::vector<BoneWeight>& boneWeights() const { return _data.boneWeights; }
    const std::vector<Matrix4x4>& bindposes() const { return _data.bindposes; }

    // Of all sub-meshes; setting them leaves one sub-mesh. Throws for a count that is no multiple of 3, or a bad index.
    std::vector<int> triangles() const;
    void SetTriangles(const std::vector<int>& triangles);
    int subMeshCount() const { return static_cast<int>(_data.subMeshes.size()); }
    void SetSubMeshCount(int count);
    std::vector<int> GetTriangles(int subMesh) const;
    void SetTriangles(const std::vector<int>& triangles, int subMesh);
    // Empty for a sub-mesh that does not exist.
    IndexRange RangeOf(int subMesh) const;
    const std::vector<std::uint32_t>& indices() const { return _data.indices; }

    const Bounds& bounds() const { return _data.bounds; }
    void SetBounds(const Bounds& bounds) { _data.bounds = bounds; }
    void RecalculateBounds();
    void RecalculateNormals();
    void Clear();

    // Replaces the content by the parts, in their order. Each brings all vertices and bind poses of its mesh, and its
    // bone indices are moved past the bind poses before it.
    void CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes = true, bool useMatrices = true);
    std::shared_ptr<Mesh> Copy() const;

    // Changes with every change of vertices, triangles or bind poses.
    std::uint64_t version() const { return _version; }
    std::size_t byteSize() const;
    GpuGeometry& OnDevice(RenderDevice& device) const;

    static std::vector<std::shared_ptr<Mesh>> All();
    static void Describe(Type<Mesh>& type);

private:
    struct Data {
        std::vector<Vector3> vertices;
        std::vector<Vector3> normals;
        std::vector<Color> colors;
        std::vector<Vector2> uv;
        std::vector<Vector2> uv2;
        std::vector<BoneWeight> boneWeights;
        std::vector<Matrix4x4> bindposes;
        std::vector<std::uint32_t> indices;
        std::vector<IndexRange> subMeshes = std::vector<IndexRange>(1);
        Bounds bounds;
    };

    template <class T>
    void SetStream(std::vector<T>& stream, const std::vector<T>& values, const char* what);
    void CheckSubMesh(int subMesh) const;
    void CheckTriangles(const std::vector<int>& triangles) const;
    static void Append(Data& data, const CombineInstance& part, bool useMatrix);
    void Changed();
    void OnUnload() override;

    Data _data;
    std::uint64_t _version = 0;
    mutable GpuSlot<GpuGeometry> _gpu;
    Census<Mesh> _census{*this};
};

}  // namespace kavrix
