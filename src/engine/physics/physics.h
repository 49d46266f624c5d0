// Ray casts against the enabled colliders, as they stand at the moment of the call. A mask has one bit for each layer.
// A ray's direction may have any length; one without a direction hits nothing.
#pragma once

#include "engine/physics/collider.h"

namespace kavrix {

class Physics {
public:
    static constexpr int AllLayers = -1;

    // The nearest hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                                             int layerMask = AllLayers);
    static std::optional<RaycastHit> Linecast(Vector3 start, Vector3 end, int layerMask = AllLayers);
    // One hit for each collider on the way, the nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = AllLayers);

    static void Describe(Type<Physics>& type);
};

}  // namespace kavrix
