/*
 * Turns the primitives of one glTF mesh into engine meshes and joins them into one. ReadGltfMesh
 * makes a short-lived PrimitiveReader for each primitive; the reader pulls flat number arrays out
 * of the GltfFile, converts them and hands them to a new Mesh. Vertices go in before triangles,
 * and missing normals are worked out last, from both.
 */
#include "engine/render/import/gltf_mesh.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <numeric>

#include "engine/render/import/gltf_file.h"
#include "engine/render/mesh.h"

namespace kavrix {
namespace {

// Serves positions as well as normals, since both need the same change of axes.
Vector3 ToDirection(const float* v) { return GltfFile::ToEngine(Vector3{v[0], v[1], v[2]}); }
Vector2 ToUv(const float* v) { return {v[0], 1 - v[1]}; }  // glTF counts from the top
Color ToVertexColor(const float* v) { return {v[0], v[1], v[2], v[3]}; }

class PrimitiveReader {
public:
    PrimitiveReader(const GltfFile& file, const tinygltf::Primitive& primitive) : _file(file), _primitive(primitive) {}

    std::shared_ptr<Mesh> Read() const {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(Stream("POSITION", 3, ToDirection));
        mesh->SetNormals(Stream("NORMAL", 3, ToDirection));
        mesh->SetColors(Stream("COLOR_0", 4, ToVertexColor));
        mesh->SetUv(Stream("TEXCOORD_0", 2, ToUv));
        mesh->SetUv2(Stream("TEXCOORD_1", 2, ToUv));
        mesh->SetBoneWeights(Weights());
        // Needs the vertices set above: a primitive without indices takes its order from their
        // count.
        mesh->SetTriangles(Triangles(mesh->vertexCount()));
        if (mesh->normals().empty()) mesh->RecalculateNormals();
        return mesh;
    }

private:
    int AccessorOf(const char* attribute) const {
        const auto found = _primitive.attributes.find(attribute);
        return found == _primitive.attributes.end() ? -1 : found->second;
    }

    // `width` is the number of floats per vertex, so six floats of width 3 become two elements,
    // read from offsets 0 and 3. A missing attribute gives an empty stream.
    template <class T>
    std::vector<T> Stream(const char* attribute, int width, T (*convert)(const float*)) const {
        std::vector<T> stream;
        if (AccessorOf(attribute) < 0) return stream;
        const auto numbers = _file.ReadFloats(AccessorOf(attribute), width, 1);
        for (std::size_t i = 0; i < numbers.size(); i += width) stream.push_back(convert(&numbers[i]));
        return stream;
    }

    std::vector<BoneWeight> Weights() const {
        if (AccessorOf("JOINTS_0") < 0 || AccessorOf("WEIGHTS_0") < 0) return {};
        const auto joints = _file.ReadInts(AccessorOf("JOINTS_0"), 4);
        const auto shares = _file.ReadFloats(AccessorOf("WEIGHTS_0"), 4);
        // The shorter list decides, so the copies below stay inside both when their lengths
        // differ.
        std::vector<BoneWeight> weights(std::min(joints.size(), shares.size()) / 4);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            std::copy_n(&joints[i * 4], 4, weights[i].bones.begin());
            std::copy_n(&shares[i * 4], 4, weights[i].weights.begin());
        }
        return weights;
    }

    // Each the other way round, as the mirroring demands.
    std::vector<int> Triangles(int vertexCount) const {
        std::vector<int> order(vertexCount);
        std::iota(order.begin(), order.end(), 0);
        if (_primitive.indices >= 0) order = _file.ReadInts(_primitive.indices, 1);

        const int mode = _primitive.mode;
        std::vector<int> triangles;
        if (mode < TINYGLTF_MODE_TRIANGLES) return triangles;
        // A list steps by three, strips and fans by one. The bound drops a remainder too short for
        // a triangle.
        for (std::size_t i = 0; i + 2 < order.size(); i += mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1) {
            // Odd triangles of a strip wind the opposite way, so their last two corners swap back:
            // strip 0 1 2 3 gives 0 2 1, then 1 2 3. A fan of the same gives 0 2 1, then 0 3 2.
            const std::size_t flip = mode == TINYGLTF_MODE_TRIANGLE_STRIP ? i % 2 : 0;
            const int first = order[mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i];
            triangles.insert(triangles.end(), {first, order[i + 2 - flip], order[i + 1 + flip]});
        }
        return triangles;
    }

    const GltfFile& _file;
    const tinygltf::Primitive& _primitive;
};

}  // namespace

std::shared_ptr<Mesh> ReadGltfMesh(const GltfFile& file, int index) {
    const tinygltf::Mesh& source = GltfFile::At(file.model().meshes, index, "mesh");
    std::vector<CombineInstance> parts;
    // Primitives without triangles are added too, so that the parts line up with the list from
    // GltfModel::MaterialsOfMesh.
    for (const auto& primitive : source.primitives) parts.push_back({PrimitiveReader(file, primitive).Read()});
    auto mesh = std::make_shared<Mesh>();
    mesh->CombineMeshes(parts, false, false);
    return mesh;
}

}  // namespace kavrix
