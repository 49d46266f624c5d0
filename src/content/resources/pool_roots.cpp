/*
 * Builds a tree of holding objects for the models, then loads the templates and fills the
 * low-detail pool. Parents are made before their children, and repeated calls add just what is
 * missing.
 */
#include "content/resources/pool_roots.h"

#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/scene/prefab.h"

namespace kavrix {
namespace {

constexpr int kLowDetailCount = 10;
constexpr Vector3 kFarBelowThePlayArea{0, -1000, 0};

void Ensure(Handle<GameObject>& object, const char* name, Handle<GameObject> parent, bool active = true) {
    if (object) return;
    object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    object->SetActive(active);
}

}  // namespace

void PoolRoots::Init() {
    Ensure(ModelRoot, "ModelPool", nullptr);
    Ensure(LodRoot, "LodPool", ModelRoot);
    Ensure(CareerRoot, "CareerPool", ModelRoot);
    Ensure(CareerBase, "CareerBase", CareerRoot, false);
    Ensure(NPCRoot, "NpcPool", ModelRoot);
    Ensure(NPCBase, "NpcBase", NPCRoot, false);
    Ensure(MeshAnimatorRoot, "MeshAnimatorPool", ModelRoot);
    // The other holders hang below this one, so keeping and moving it keeps and moves them all.
    DontDestroyOnLoad(*ModelRoot);
    ModelRoot->transform().SetPosition(kFarBelowThePlayArea);

    ShadowPrefab = Resources::Load<Prefab>("Prefabs/Shadow/ZVKShadow");
    Lod10Prefab = Resources::Load<Prefab>("Prefabs/o_npc21_AnimatedMesh");
    // Counting from the present size makes a second call add nothing. Without the template the
    // pool stays empty.
    while (Lod10Prefab && _PoolLod10.size() < kLowDetailCount) {
        GameObject& instance = Instantiate(*Lod10Prefab, &LodRoot->transform());
        instance.SetName(Format("LOD_{0}", _PoolLod10.size()));
        _PoolLod10.emplace_back(instance);
    }
}

}  // namespace kavrix
