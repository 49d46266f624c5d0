// Boxes, spheres and capsules. Rays meet them in closed form, which is exact where an iterative convex cast is not.
#pragma once

#include "engine/physics/collider.h"

namespace kavrix {

class BoxCollider : public Collider {
public:
    Bounds bounds() const override;
    static void Describe(Type<BoxCollider>& type);

    Vector3 center;
    Vector3 size = Vector3::one();

private:
    std::optional<RayContact> Intersect(const Ray& ray, float maxDistance) const override;
    Bounds localBox() const;
};

// Stays round under any scale: the radius grows by the largest of the three.
class SphereCollider : public Collider {
public:
    Bounds bounds() const override;
    static void Describe(Type<SphereCollider>& type);

    Vector3 center;
    float radius = 0.5f;

private:
    std::optional<RayContact> Intersect(const Ray& ray, float maxDistance) const override;
};

// Stays round, too: the radius grows by the larger of the two scales across it.
class CapsuleCollider : public Collider {
public:
    Bounds bounds() const override;
    static void Describe(Type<CapsuleCollider>& type);

    Vector3 center;
    float radius = 0.5f;
    float height = 2;   // from tip to tip
    int direction = 1;  // the local axis that it lies along: 0 x, 1 y, 2 z

private:
    std::optional<RayContact> Intersect(const Ray& ray, float maxDistance) const override;
};

}  // namespace kavrix
