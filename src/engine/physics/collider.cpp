/*
 * Does what all collider shapes share around their own `Intersect`: it checks the range, builds
 * the world hit and keeps the inverse pose. A shape that stretches with its object calls `ToLocal`
 * before its test and `ToWorld` after it.
 */
#include "engine/physics/collider.h"

#include "engine/reflect/type.h"

namespace kavrix {

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const auto contact = Intersect(ray, maxDistance);
    // Written so that a distance that is no number is a miss.
    if (!contact || !(contact->distance >= 0 && contact->distance <= maxDistance)) return std::nullopt;
    return RaycastHit{this, ray.GetPoint(contact->distance), contact->normal, contact->distance};
}

const Matrix4x4& Collider::worldToLocal() const {
    Transform& pose = transform();
    // Casts against an unmoved object share one inversion; another transform or a new version
    // renews it.
    if (_invertedTransform != &pose || _invertedVersion != pose.worldVersion()) {
        _worldToLocal = pose.worldToLocalMatrix();
        _invertedTransform = pose;
        _invertedVersion = pose.worldVersion();
    }
    return _worldToLocal;
}

Ray Collider::ToLocal(const Ray& ray) const {
    const Matrix4x4& matrix = worldToLocal();
    // The direction is not made unit length again. On an object scaled by 2 it becomes 0.5 long,
    // so a local distance of 3 is still 3 in the world.
    return {matrix.MultiplyPoint3x4(ray.origin), matrix.MultiplyVector(ray.direction)};
}

std::optional<RayContact> Collider::ToWorld(std::optional<RayContact> contact) const {
    if (contact) {
        // The inverse transpose keeps the normal at right angles to the surface under uneven
        // scale.
        const Vector3 normal = worldToLocal().transpose().MultiplyVector(contact->normal);
        contact->normal = normal / normal.magnitude();
    }
    return contact;
}

void RaycastHit::Describe(Type<RaycastHit>& type) {
    type.Field("collider", &RaycastHit::collider, Script)
        .Field("point", &RaycastHit::point, Script)
        .Field("normal", &RaycastHit::normal, Script)
        .Field("distance", &RaycastHit::distance, Script)
        .Property("transform",
                  [](const RaycastHit& hit) { return hit.collider ? &hit.collider->transform() : nullptr; });
}

void Collider::Describe(Type<Collider>& type) { type.Extends<Behaviour>().Property("bounds", &Collider::bounds); }

}  // namespace kavrix
