/*
 * Passes scene requests to the current World, which holds the scenes and the active one, and hands
 * out scenes and root objects as handles, not as owning pointers.
 */
#include "engine/scene/scene.h"

#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace kavrix {

Scene& Scene::Create(std::string name) { return World::Current().AddScene(std::move(name)); }

Scene& Scene::Active() { return World::Current().ActiveScene(); }

void Scene::SetActive(Scene& scene) {
    // A prefab's scene is built with running set to false, so it is refused here.
    if (!scene._running) throw std::invalid_argument("only a running scene can be the active one");
    World::Current().activeScene = scene;
}

Scene& Scene::Persistent() { return World::Current().PersistentScene(); }

std::vector<Handle<Scene>> Scene::All() {
    std::vector<Handle<Scene>> all;
    for (const auto& scene : World::Current().scenes()) all.emplace_back(*scene);
    return all;
}

Handle<Scene> Scene::Find(std::string_view name) {
    for (const auto& scene : World::Current().scenes()) {
        // Where several scenes share a name, the first in the world's order is returned.
        if (scene->_name == name) return *scene;
    }
    return nullptr;
}

void Scene::Unload() { World::Current().UnloadScene(*this); }

std::vector<Handle<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Handle<GameObject>> roots;
    for (const auto& root : _roots) roots.emplace_back(*root);
    return roots;
}

void Scene::Adopt(GameObject& object) {
    object.transform().SetParent(nullptr);
    // After the detaching above, an object that has no scene, or is already in this one, needs no
    // move.
    if (object._scene && object._scene != this) object.MoveTo(nullptr, this, [] {});
}

void Scene::Describe(Type<Scene>& type) {
    type.Property("name", &Scene::name).Method("GetRootGameObjects", &Scene::GetRootGameObjects);
}

}  // namespace kavrix
