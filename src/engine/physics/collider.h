// The base of the shapes that rays can hit. A collider follows its object's pose, scale and layer, and takes part in
// casts while it is enabled. Nothing here moves or pushes anything.
#pragma once

#include <optional>

#include "engine/render/census.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class Collider;

// Where a ray enters a shape, in the ray's own space and in lengths of its direction.
struct RayContact {
    float distance = 0;
    Vector3 normal;
};

struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    static void Describe(Type<RaycastHit>& type);
};

class Collider : public Behaviour {
public:
    // In world space.
    virtual Bounds bounds() const = 0;

    // Only the outside of a shape is hit, so a ray that begins within it passes out freely.
    // `ray` is finite and has a direction of unit length.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    static const std::vector<Collider*>& Enabled() { return Census<Collider>::All(); }
    static void Describe(Type<Collider>& type);

protected:
    void OnEnable() override { _enabled.Join(*this); }
    void OnDisable() override { _enabled.Leave(); }

    // For a shape that stretches with its object. The local direction keeps the world's measure of distance.
    Ray ToLocal(const Ray& ray) const;
    std::optional<RayContact> ToWorld(std::optional<RayContact> contact) const;

private:
    // A contact may lie beyond `maxDistance`.
    virtual std::optional<RayContact> Intersect(const Ray& ray, float maxDistance) const = 0;

    const Matrix4x4& worldToLocal() const;

    Census<Collider> _enabled;
    mutable Matrix4x4 _worldToLocal;
    mutable Handle<Transform> _invertedTransform;
    mutable std::uint32_t _invertedVersion = 0;
};

}  // namespace kavrix
