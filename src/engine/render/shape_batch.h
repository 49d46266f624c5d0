// Coloured lines and quads in world space, gathered and then drawn in at most two draws; and the gizmos made of them.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/census.h"
#include "engine/render/dynamic_geometry.h"

namespace kavrix {

class Material;

// Its owner fills it and draws it from CameraListener::OnPostRender. Clearing keeps the memory.
class ShapeBatch {
public:
    void Line(Vector3 from, Vector3 to, Color color);
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color);
    void WireBox(Vector3 center, Vector3 size, Color color);
    void Box(Vector3 center, Vector3 size, Color color);
    // Three circles.
    void WireSphere(Vector3 center, float radius, Color color);
    void Sphere(Vector3 center, float radius, Color color);
    void Clear();

    const DynamicGeometry& lines() const { return _lines; }
    const DynamicGeometry& quads() const { return _quads; }

    // Quads first, with the material's first pass. Without a material, with the shader Shader::kLines.
    void Draw(const Material* material = nullptr) const;

private:
    DynamicGeometry _lines{Topology::Lines};
    DynamicGeometry _quads;
};

// Debugging shapes over the picture of each camera whose `drawGizmos` is on. `draw` runs while its Gizmo is kept.
class Gizmo {
public:
    explicit Gizmo(std::function<void(ShapeBatch&)> draw) : _draw(std::move(draw)) {}

    static void DrawAll();

private:
    std::function<void(ShapeBatch&)> _draw;
    Census<Gizmo> _census{*this};
};

}  // namespace kavrix
