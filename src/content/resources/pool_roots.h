// The part of ResMgr that sets up the scene objects under which the model pools keep what is not in use. The pools
// themselves stand with the characters.
#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/handle.h"

namespace kavrix {

class GameObject;
class Prefab;

class PoolRoots {
public:
    // Makes what is not there yet. The engine hub calls it at start.
    void Init();

    Handle<GameObject> ModelRoot;
    Handle<GameObject> LodRoot;
    Handle<GameObject> CareerRoot, CareerBase;  // each base is inactive
    Handle<GameObject> NPCRoot, NPCBase;
    Handle<GameObject> MeshAnimatorRoot;

    // Built-in templates, which an application may lack, and the first instances of the low-detail one.
    std::shared_ptr<Prefab> Lod10Prefab;
    std::shared_ptr<Prefab> ShadowPrefab;
    std::vector<Handle<GameObject>> _PoolLod10;
};

}  // namespace kavrix
