/*
 * Ends a component's event subscriptions at its destruction, and finds, reads and places the
 * object pool that the AR scene keeps under a fixed name.
 */
#include "world/ar/ar_behaviour.h"

namespace kavrix {

void ArBehaviour::OnDestroy() {
    for (const auto& [event, id] : std::exchange(_listeners, {})) {
        if (event) event->RemoveListener(id);
    }
}

void ArBehaviour::Show(Handle<GameObject> object, bool active) {
    if (object) object->SetActive(active);
}

Transform* FindPool() {
    const auto pool = GameObject::Find("ARObjectPool");
    return pool ? &pool->transform() : nullptr;
}

PoolPose PoseOfPool() {
    const Transform* pool = FindPool();
    return pool ? PoolPose{pool->position(), pool->rotation(), pool->localScale()} : PoolPose{};
}

void PoolPlacement::ApplyTo(Transform& pool) const {
    pool.Rotate(rotate);
    pool.SetPosition(position);
    // Wanting 2 in the world where the pool now has 4, from a local scale of 8, gives 2 / 4 * 8 =
    // 4. An axis with no world scale skips the division.
    Vector3 factor = globleScale;
    const Vector3 world = pool.lossyScale();
    for (int axis = 0; axis < 3; ++axis) {
        if (world[axis] != 0) factor[axis] /= world[axis];
    }
    pool.SetLocalScale(Vector3::Scale(factor, pool.localScale()));
}

}  // namespace kavrix
