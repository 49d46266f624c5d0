// Keeps a copy of a template on each plane that the AR session has found. The copies end with this component.
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/device/ar_session.h"
#include "world/ar/ar_behaviour.h"

namespace kavrix {

class Prefab;

class ARGeneratePlane : public ArBehaviour {
public:
    static void Describe(Type<ARGeneratePlane>& type);

    std::shared_ptr<Prefab> planePrefab;  // 1 x 1 along x and z: it is scaled to each plane's size

private:
    void Start() override;
    void OnDestroy() override;

    void ShowPlane(const ArPlane& plane);
    void RemovePlane(const std::string& id);

    OrderedMap<std::string, Handle<GameObject>> _planes;
};

}  // namespace kavrix
