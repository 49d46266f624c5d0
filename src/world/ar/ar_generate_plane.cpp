/*
 * Mirrors the planes of the AR session as scene objects, tied together by a map from plane id to
 * object. A plane gets its copy of the template with its first report, later reports only move and
 * resize it, and its removal destroys it.
 */
#include "world/ar/ar_generate_plane.h"

#include "engine/reflect/type.h"
#include "engine/scene/prefab.h"

namespace kavrix {

void ARGeneratePlane::Start() {
    Listen(ArSession::Current().planeChanged, [this](const ArPlane& plane) { ShowPlane(plane); });
    Listen(ArSession::Current().planeRemoved, [this](const ArPlane& plane) { RemovePlane(plane.id); });
    EngineLog::Info("ARGeneratePlane On start");
}

void ARGeneratePlane::OnDestroy() {
    // The listeners go first, so that no plane event reaches the map while its copies are being
    // destroyed.
    ArBehaviour::OnDestroy();
    for (const auto& [id, object] : _planes) Destroy(object);
}

void ARGeneratePlane::ShowPlane(const ArPlane& plane) {
    if (!planePrefab) return;
    Handle<GameObject> object = _planes[plane.id];
    if (!object) object = Instantiate(*planePrefab);
    _planes[plane.id] = object;
    // A plane of 2 by 3 gets the scale (2, 1, 3): size.y runs along z.
    object->transform().SetLocalPose(plane.pose.position(), plane.pose.rotation(), {plane.size.x, 1, plane.size.y});
}

void ARGeneratePlane::RemovePlane(const std::string& id) {
    Destroy(_planes[id]);
    _planes.erase(id);
}

void ARGeneratePlane::Describe(Type<ARGeneratePlane>& type) {
    type.Extends<Behaviour>().NativeOnly().Field("planePrefab", &ARGeneratePlane::planePrefab, Stored);
}

}  // namespace kavrix
