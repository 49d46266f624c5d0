/*
 * Builds simple meshes from faces and rings, and keeps them with a default material for reuse.
 * PrimitiveMesh and DefaultMaterial make an entry at its first request, and again when Living no
 * longer accepts it. Callers share the result, so a change to it reaches all of them.
 */
#include "engine/render/primitives.h"

#include <map>
#include <stdexcept>

#include "engine/render/living.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace kavrix {
namespace {

struct Made {
    std::map<PrimitiveType, std::shared_ptr<Mesh>> meshes;
    std::shared_ptr<Material> material;
};

struct Shape {
    void AddVertex(Vector3 position, Vector3 normal, Vector2 place) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(place);
    }

    // Its corners are the lower left, upper right, lower right and upper left one: sized quads count on that order.
    void AddFace(Vector3 center, Vector3 right, Vector3 up) {
        // Taken before the corners are added, so the face can join a shape that has others. The
        // two triangles, 0, 1, 2 and 1, 0, 3, share the diagonal from lower left to upper right.
        const int first = static_cast<int>(vertices.size());
        for (Vector2 corner : {Vector2{0, 0}, {1, 1}, {1, 0}, {0, 1}}) {
            AddVertex(center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f),
                      Vector3::Cross(up, right).normalized(), corner);
        }
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 1, first, first + 3});
    }

    void AddCube() {
        for (Vector3 out :
             {Vector3::back(), Vector3::right(), Vector3::forward(), Vector3::left(), Vector3::up(), Vector3::down()}) {
            // The up direction must not be parallel to out, or the cross product below would be
            // zero; top and bottom therefore use forward.
            const Vector3 up = out.y == 0 ? Vector3::up() : Vector3::forward();
            AddFace(out / 2, Vector3::Cross(out, up), up);
        }
    }

    void AddSphere() {
        constexpr int kRings = 16;
        constexpr int kSlices = 24;
        for (int ring = 0; ring <= kRings; ++ring) {
            // Runs to kSlices inclusive: the last column repeats the first one's positions, but
            // with 1 instead of 0 as texture coordinate, so the texture closes at the seam. That
            // makes 17 x 25 = 425 vertices.
            for (int slice = 0; slice <= kSlices; ++slice) {
                const Vector2 place{static_cast<float>(slice) / kSlices, static_cast<float>(ring) / kRings};
                const Vector3 out = Quaternion::Euler(90 - 180 * place.y, -360 * place.x, 0) * Vector3::forward();
                const int here = static_cast<int>(vertices.size());
                const int above = here + kSlices + 1;
                AddVertex(out / 2, out, place);
                // The last ring and column only end quads. Indices into the next ring point at
                // vertices that are not added yet, which is fine until ToMesh checks them.
                if (ring < kRings && slice < kSlices)
                    triangles.insert(triangles.end(), {here, above, above + 1, above + 1, here + 1, here});
            }
        }
    }

    std::shared_ptr<Mesh> ToMesh(const char* name) const {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetName(name);
        // Goes first, as the setters below compare with the vertex count.
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetUv(uv);
        mesh->SetUv2(uv);
        mesh->SetTriangles(triangles);
        return mesh;
    }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
};

std::shared_ptr<Mesh> Make(PrimitiveType type) {
    Shape shape;
    switch (type) {
        case PrimitiveType::Sphere: shape.AddSphere(); return shape.ToMesh("Sphere");
        case PrimitiveType::Cube: shape.AddCube(); return shape.ToMesh("Cube");
        case PrimitiveType::Plane:
            shape.AddFace({}, Vector3::right() * 10, Vector3::forward() * 10);
            return shape.ToMesh("Plane");
        case PrimitiveType::Quad: shape.AddFace({}, Vector3::right(), Vector3::up()); return shape.ToMesh("Quad");
    }
    // Reached only by a value outside the enumeration.
    throw std::invalid_argument("There is no such primitive");
}

}  // namespace

const std::shared_ptr<Mesh>& PrimitiveMesh(PrimitiveType type) {
    auto& mesh = PerRun<Made>().meshes[type];
    if (!Living(mesh)) mesh = Make(type);
    return mesh;
}

const std::shared_ptr<Material>& DefaultMaterial() {
    auto& material = PerRun<Made>().material;
    if (!Living(material)) material = Material::Create(Shader::kLit);
    return material;
}

}  // namespace kavrix
