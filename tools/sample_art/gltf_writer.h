// Builds a glTF 2.0 file from code: a tree of nodes, one vertex-coloured mesh on its root, and clips. Everything is
// given in the engine's space and comes out of the importer as it went in. The mesh is skinned if there are bones.
//
//     GltfWriter skeleton;
//     const int hip = skeleton.AddBone("hip", GltfWriter::kRoot, {0, 1, 0});
//     GltfWriter part = skeleton;  // a copy has the same nodes, and so fits the skeleton
//     part.AddBox({0, 1.3f, 0}, {0.5f, 0.6f, 0.3f}, Color::red(), hip);
//     files["body.gltf"] = part.Gltf();
//     files["body_bonenames.asset.json"] = part.BoneNames();
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace kavrix::art {

class GltfWriter {
public:
    // The node that becomes the template's root.
    static constexpr int kRoot = 0;

    struct Vertex {
        Vector3 position;  // in the root's space, with the skeleton at rest
        Vector3 normal;
        Color color;
        int bone = kRoot;  // kRoot follows no bone in particular: the first, if there is any
        int secondBone = kRoot;
        float secondWeight = 0;
    };

    enum class Channel { Position, Rotation, Scale };
    // Local values, at even steps over the clip; rotations are Euler angles. Let a loop end as it begins.
    struct Track {
        int node;
        Channel channel;
        std::vector<Vector3> keys;
    };

    // Both answer the node's number. A plain node is for hard points and the like.
    int AddBone(std::string name, int parent, Vector3 localPosition, Vector3 localAngles = {});
    int AddNode(std::string name, int parent, Vector3 localPosition, Vector3 localAngles = {});

    // Three indices into `vertices` for each triangle, clockwise as seen from outside.
    void AddTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& triangles);
    void AddBox(Vector3 center, Vector3 size, Color color, int bone = kRoot);
    void AddEllipsoid(Vector3 center, Vector3 size, Color color, int bone = kRoot);
    // The mesh of `prop` as it lies in the space of `node` at rest, all of it following `bone`: a weapon in a hand.
    void AddProp(const GltfWriter& prop, int node, int bone);

    void AddClip(std::string name, float seconds, std::vector<Track> tracks);

    // The text of the ".gltf" file, with its data embedded. A mesh comes with one white material.
    std::string Gltf() const;
    // The text of a part's "_bonenames.asset.json".
    std::string BoneNames() const;

private:
    struct Node {
        std::string name;
        int parent = -1;
        Vector3 position;
        Quaternion rotation;
    };
    struct Clip {
        std::string name;
        float seconds;
        std::vector<Track> tracks;
    };
    class Document;

    Matrix4x4 RestPoseOf(int node) const;
    int JointOf(int node) const;
    void WriteNodes(Document& document) const;
    void WriteMesh(Document& document) const;
    void WriteSkin(Document& document) const;
    static void WriteClip(Document& document, const Clip& clip);

    std::vector<Node> _nodes{{"Model"}};
    std::vector<int> _bones;
    std::vector<Vertex> _vertices;
    std::vector<int> _triangles;
    std::vector<Clip> _clips;
};

}  // namespace kavrix::art
