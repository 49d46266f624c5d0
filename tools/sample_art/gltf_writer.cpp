#include "sample_art/gltf_writer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/hash.h"
#include "engine/render/import/gltf_file.h"

namespace kavrix::art {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kRings = 6;
constexpr int kSegments = 10;

// The mirroring is its own inverse.
std::array<float, 3> ToFile(Vector3 vector) {
    const Vector3 v = GltfFile::ToEngine(vector);
    return {v.x, v.y, v.z};
}

std::array<float, 4> ToFile(Quaternion rotation) {
    const Quaternion q = GltfFile::ToEngine(rotation);
    return {q.x, q.y, q.z, q.w};
}

template <class T>
constexpr int kComponentType = std::is_same_v<T, float> ? 5126
                               : sizeof(T) == 2         ? 5123
                                                        : 5125;

}  // namespace

class GltfWriter::Document {
public:
    Json json = {{"asset", {{"version", "2.0"}}}, {"scene", 0}, {"scenes", {{{"nodes", {kRoot}}}}}};

    // Stores `convert(item)`, an array of numbers, for each item, and answers the accessor's index.
    template <class Items, class Convert>
    int Add(const Items& items, Convert convert) {
        using Element = decltype(convert(*std::begin(items)));
        constexpr std::size_t kWidth = std::tuple_size_v<Element>;
        const std::size_t offset = _buffer.size();
        Element low = convert(*std::begin(items));
        Element high = low;
        for (const auto& item : items) {
            const Element element = convert(item);
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(element.data());
            _buffer.insert(_buffer.end(), bytes, bytes + sizeof element);
            for (std::size_t i = 0; i < kWidth; ++i) {
                low[i] = std::min(low[i], element[i]);
                high[i] = std::max(high[i], element[i]);
            }
        }
        const int index = static_cast<int>(json["accessors"].size());
        json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", _buffer.size() - offset}});
        json["accessors"].push_back({{"bufferView", index},
                                     {"componentType", kComponentType<typename Element::value_type>},
                                     {"count", std::size(items)},
                                     {"type", kWidth == 1    ? "SCALAR"
                                              : kWidth == 16 ? "MAT4"
                                                             : Format("VEC{0}", kWidth)},
                                     {"min", low},
                                     {"max", high}});
        return index;
    }

    std::string Finish() {
        const std::string uri = "data:application/octet-stream;base64," + ToBase64(_buffer);
        if (!_buffer.empty()) json["buffers"].push_back({{"byteLength", _buffer.size()}, {"uri", uri}});
        return json.dump(1);
    }

private:
    Bytes _buffer;
};

int GltfWriter::AddNode(std::string name, int parent, Vector3 localPosition, Vector3 localAngles) {
    if (parent < 0 || parent >= std::ssize(_nodes)) throw std::invalid_argument(name + " has no such parent");
    _nodes.push_back({std::move(name), parent, localPosition, Quaternion::Euler(localAngles)});
    return static_cast<int>(_nodes.size()) - 1;
}

int GltfWriter::AddBone(std::string name, int parent, Vector3 localPosition, Vector3 localAngles) {
    return _bones.emplace_back(AddNode(std::move(name), parent, localPosition, localAngles));
}

void GltfWriter::AddTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& triangles) {
    for (int index : triangles) _triangles.push_back(index + static_cast<int>(_vertices.size()));
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void GltfWriter::AddBox(Vector3 center, Vector3 size, Color color, int bone) {
    for (int face = 0; face < 6; ++face) {
        Vector3 normal, across;
        normal[face % 3] = face < 3 ? 1 : -1;
        across[(face + 1) % 3] = 1;
        const Vector3 along = Vector3::Cross(normal, across);
        std::vector<Vertex> corners;
        for (Vector3 corner : {-across - along, across - along, across + along, along - across}) {
            corners.push_back({center + Vector3::Scale(normal + corner, size / 2), normal, color, bone});
        }
        AddTriangles(corners, {0, 1, 2, 0, 2, 3});
    }
}

void GltfWriter::AddEllipsoid(Vector3 center, Vector3 size, Color color, int bone) {
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            const Vector3 out =
                Quaternion::Euler(180.f * ring / kRings, 360.f * segment / kSegments, 0) * Vector3::up();
            const Vector3 normal = Vector3{out.x / size.x, out.y / size.y, out.z / size.z}.normalized();
            vertices.push_back({center + Vector3::Scale(out, size / 2), normal, color, bone});
            const int here = ring * kSegments + segment;
            const int next = ring * kSegments + (segment + 1) % kSegments;
            if (ring == kRings) continue;
            triangles.insert(triangles.end(), {here, here + kSegments, next + kSegments, here, next + kSegments, next});
        }
    }
    AddTriangles(vertices, triangles);
}

void GltfWriter::AddProp(const GltfWriter& prop, int node, int bone) {
    const Matrix4x4 pose = RestPoseOf(node);
    std::vector<Vertex> vertices = prop._vertices;
    for (Vertex& vertex : vertices) {
        vertex = {pose.MultiplyPoint3x4(vertex.position), pose.MultiplyVector(vertex.normal).normalized(), vertex.color,
                  bone};
    }
    AddTriangles(vertices, prop._triangles);
}

void GltfWriter::AddClip(std::string name, float seconds, std::vector<Track> tracks) {
    if (tracks.empty() || std::ranges::any_of(tracks, [](const Track& track) { return track.keys.empty(); })) {
        throw std::invalid_argument("the clip " + name + " needs tracks, and each track needs keys");
    }
    _clips.push_back({std::move(name), seconds, std::move(tracks)});
}

Matrix4x4 GltfWriter::RestPoseOf(int node) const {
    if (node == kRoot) return {};
    const Node& own = _nodes.at(node);
    return RestPoseOf(own.parent) * Matrix4x4::TRS(own.position, own.rotation, Vector3::one());
}

int GltfWriter::JointOf(int node) const {
    if (node == kRoot) return 0;
    const auto found = std::ranges::find(_bones, node);
    if (found == _bones.end()) throw std::invalid_argument(_nodes.at(node).name + " is no bone");
    return static_cast<int>(found - _bones.begin());
}

void GltfWriter::WriteNodes(Document& document) const {
    Json& nodes = document.json["nodes"];
    for (const Node& node : _nodes) {
        Json written = {{"name", node.name}};
        if (node.parent >= 0) {
            written["translation"] = ToFile(node.position);
            written["rotation"] = ToFile(node.rotation);
            nodes[node.parent]["children"].push_back(nodes.size());
        }
        nodes.push_back(std::move(written));
    }
}

void GltfWriter::WriteMesh(Document& document) const {
    Json primitive = {{"material", 0}};
    Json& attributes = primitive["attributes"];
    attributes["POSITION"] = document.Add(_vertices, [](const Vertex& v) { return ToFile(v.position); });
    attributes["NORMAL"] = document.Add(_vertices, [](const Vertex& v) { return ToFile(v.normal); });
    attributes["COLOR_0"] = document.Add(_vertices, [](const Vertex& v) {
        return std::array{v.color.r, v.color.g, v.color.b, v.color.a};
    });
    if (!_bones.empty()) {
        attributes["JOINTS_0"] = document.Add(_vertices, [this](const Vertex& v) {
            return std::array<std::uint16_t, 4>{std::uint16_t(JointOf(v.bone)), std::uint16_t(JointOf(v.secondBone))};
        });
        attributes["WEIGHTS_0"] = document.Add(_vertices, [](const Vertex& v) {
            return std::array<float, 4>{1 - v.secondWeight, v.secondWeight};
        });
    }
    // The mirroring turns the winding round.
    const std::vector<int> reversed(_triangles.rbegin(), _triangles.rend());
    primitive["indices"] = document.Add(reversed, [](int index) { return std::array{std::uint32_t(index)}; });

    document.json["meshes"].push_back({{"name", "Mesh"}, {"primitives", Json::array({primitive})}});
    document.json["materials"].push_back({{"name", "Paint"}, {"pbrMetallicRoughness", {{"metallicFactor", 0}}}});
    document.json["nodes"][kRoot]["mesh"] = 0;
}

void GltfWriter::WriteSkin(Document& document) const {
    const int matrices =
        document.Add(_bones, [this](int bone) { return GltfFile::ToEngine(RestPoseOf(bone).inverse()).m; });
    document.json["skins"].push_back({{"joints", _bones}, {"inverseBindMatrices", matrices}});
    document.json["nodes"][kRoot]["skin"] = 0;
}

void GltfWriter::WriteClip(Document& document, const Clip& clip) {
    Json animation = {{"name", clip.name}};
    for (const Track& track : clip.tracks) {
        std::vector<float> times(track.keys.size());
        for (std::size_t i = 1; i < times.size(); ++i) times[i] = clip.seconds * i / (times.size() - 1);
        const int input = document.Add(times, [](float time) { return std::array{time}; });
        const int output =
            track.channel == Channel::Rotation
                ? document.Add(track.keys, [](Vector3 key) { return ToFile(Quaternion::Euler(key)); })
                : document.Add(track.keys, [&](Vector3 key) {
                      return track.channel == Channel::Scale ? std::array{key.x, key.y, key.z} : ToFile(key);
                  });
        const char* path = std::array{"translation", "rotation", "scale"}[static_cast<int>(track.channel)];
        const std::size_t sampler = animation["samplers"].size();
        animation["samplers"].push_back({{"input", input}, {"output", output}});
        animation["channels"].push_back({{"sampler", sampler}, {"target", {{"node", track.node}, {"path", path}}}});
    }
    document.json["animations"].push_back(std::move(animation));
}

std::string GltfWriter::Gltf() const {
    Document document;
    WriteNodes(document);
    if (!_triangles.empty()) WriteMesh(document);
    if (!_triangles.empty() && !_bones.empty()) WriteSkin(document);
    for (const Clip& clip : _clips) WriteClip(document, clip);
    return document.Finish();
}

std::string GltfWriter::BoneNames() const {
    Json names = Json::array();
    for (int bone : _bones) names.push_back(_nodes[bone].name);
    return Json{{"type", "StringHolder"}, {"content", names}}.dump(1);
}

}  // namespace kavrix::art
