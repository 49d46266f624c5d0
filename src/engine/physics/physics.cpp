/*
 * Answers ray queries by asking every enabled collider in the mask. `ForEachHit` does the walk,
 * and the queries differ in what their visitor does with a hit: keep the nearest or collect all.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// `visit` may shorten `maxDistance` for the colliders that follow.
template <class Visit>
void ForEachHit(Ray ray, const float& maxDistance, int layerMask, Visit visit) {
    // Made unit length so that distances are in world units, as `Collider::Raycast` requires.
    ray.direction = ray.direction.normalized();
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || ray.direction == Vector3::zero()) return;
    for (Collider* collider : Collider::Enabled()) {
        // The shift binds before the `&`: layer 3 with mask 8 gives 1, and the collider is tested.
        if (!(layerMask >> collider->gameObject().layer() & 1)) continue;
        if (const auto hit = collider->Raycast(ray, maxDistance)) visit(*hit);
    }
}

// Scripts get a flag and then the hit.
bool Answer(const std::optional<RaycastHit>& found, RaycastHit& hit) {
    // A miss also overwrites the script's hit, so no earlier result lingers in it.
    hit = found.value_or(RaycastHit{});
    return found.has_value();
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& hit) {
        nearest = hit;
        // `ForEachHit` holds this variable by reference, so later colliders have to be at least as
        // near. At equal distance the later one wins.
        maxDistance = hit.distance;
    });
    return nearest;
}

std::optional<RaycastHit> Physics::Linecast(Vector3 start, Vector3 end, int layerMask) {
    // When start and end are the same point there is no direction, and nothing is hit.
    return Raycast({start, end - start}, Vector3::Distance(start, end), layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& hit) { hits.push_back(hit); });
    // Colliders come in no order of distance; hits at equal distance may end up either way round.
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    return hits;
}

void Physics::Describe(Type<Physics>& type) {
    // `Defaults` follows the call it belongs to and fills its last parameters, so the two have to
    // stay together.
    type.Constant("AllLayers", AllLayers)
        .Static("Raycast", [](Ray ray, RaycastHit& hit, float maxDistance,
                              int mask) { return Answer(Raycast(ray, maxDistance, mask), hit); })
        .Defaults(Mathf::Infinity, AllLayers)
        .Static("Raycast",
                [](Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int mask) {
                    return Answer(Raycast({origin, direction}, maxDistance, mask), hit);
                })
        .Defaults(Mathf::Infinity, AllLayers)
        .Static("Linecast", [](Vector3 start, Vector3 end, RaycastHit& hit,
                               int mask) { return Answer(Linecast(start, end, mask), hit); })
        .Defaults(AllLayers)
        .Static("RaycastAll", &RaycastAll)
        .Defaults(Mathf::Infinity, AllLayers);
}

}  // namespace kavrix
