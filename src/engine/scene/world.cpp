#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/engine_log.h"
#include "engine/base/frame_time.h"
#include "engine/base/per_run.h"
#include "engine/reflect/asset.h"

namespace kavrix {
namespace {

// Destruction may make or doom further objects; after this many rounds they are left for later.
constexpr int kMostRounds = 16;

template <class T>
std::unique_ptr<T> Release(std::unique_ptr<T>& owner) {
    return std::move(owner);
}
std::unique_ptr<Component> Release(ComponentEntry& entry) { return entry.Release(); }

template <class Owners, class T>
std::unique_ptr<T> Extract(Owners& owners, const T& item) {
    const auto found = std::ranges::find(owners, &item, [](const auto& owner) { return owner.get(); });
    std::unique_ptr<T> owner = Release(*found);
    owners.erase(found);
    return owner;
}

}  // namespace

World& World::Current() { return PerRun<World>(); }

int World::NextInstanceId() {
    constinit static unsigned last = 0;  // not per run: a prefab may outlive one
    return static_cast<int>(--last);
}

Scene& World::AddScene(std::string name) {
    return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name), true));
}

Scene& World::ActiveScene() {
    if (!activeScene) activeScene = _scenes.empty() ? AddScene("") : *_scenes.front();
    return *activeScene;
}

Scene& World::PersistentScene() {
    if (!_persistent) _persistent = std::make_unique<Scene>("DontDestroyOnLoad", true);
    return *_persistent;
}

void World::UnloadScene(Scene& scene) {
    if (!scene.alive() || !scene.running()) return;
    // Taken off the lists first, so that whatever its objects make as they end goes elsewhere.
    scene.Retire();
    _graveyard.push_back(&scene == _persistent.get() ? std::move(_persistent) : Extract(_scenes, scene));
    const auto roots = scene.GetRootGameObjects();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (*root && (*root)->_scene == &scene) DestroyTree(**root);
    }
}

// Outside the world nothing is active, so whatever is active once admitted has just become so.
void World::Admit(GameObject& object, std::vector<Component*>& waking) {
    object._inWorld = true;
    names.Add(object._name, object);
    tags.Add(object._tag, object);
    object._activeInHierarchy = object.ActiveWhereItIs();
    for (const auto& component : object._components) {
        components.Add(&typeid(*component), *component);
        if (object._activeInHierarchy && GameObject::HearsNotices(component)) waking.push_back(component.get());
    }
    object.VisitChildren([&](GameObject& child) { Admit(child, waking); });
}

void World::DestroyLater(Ref object, float delay) {
    _doomed.push_back({std::move(object), Time::preciseTime() + (delay > 0 ? delay : 0)});
}

void World::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) return DestroyTree(*gameObject);
    if (auto* component = dynamic_cast<Component*>(&object)) return DestroyComponent(*component);
    if (auto* asset = dynamic_cast<Asset*>(&object)) return asset->Unload();
    EngineLog::Error(object.ToString() + " is not something that can be destroyed");
}

void World::DestroyTree(GameObject& object) {
    if (std::exchange(object._ending, true)) return;
    object.RefreshActivity();
    // Another round finds what the hooks added below the object, and is not needed when nothing joined any tree.
    for (std::uint64_t before = joinings; NotifyEnding(object) && joinings != before;) before = joinings;
    if (!object.alive()) return;  // a hook destroyed an ancestor
    RetireTree(object);
    const GameObject* parent = object._parent;
    _graveyard.push_back(object.Unlink());
    if (parent) parent->Broadcast(GameObject::Reach::Self, Component::Notice::ChildrenChanged);
}

// Answers whether anybody was told, since a hook may have added to the tree.
bool World::NotifyEnding(GameObject& object) {
    bool told = false;
    // Only a move takes a component out of the tree, and a move joins it to another; until a hook makes one, what was
    // gathered is still below the object.
    const std::uint64_t settled = joinings;
    for (Component* component : object.CollectAll(GameObject::Reach::Down)) {
        if (component->_ending) continue;
        if (joinings != settled && !component->transform().IsChildOf(object.transform())) continue;
        component->_ending = component->gameObject()._ending = told = true;
        component->Notify(Component::Notice::Ending);
    }
    return told;
}

// In the reverse of the order of Admit, so that each object and component leaves its indexes from their ends, without
// moving another that was admitted before it.
void World::RetireTree(GameObject& object) {
    const auto& children = object._children;
    for (std::size_t i = children.size(); i-- > 0;) {
        if (i >= GameObject::kPrefetchAhead) children[i - GameObject::kPrefetchAhead]->Prefetch();
        RetireTree(*children[i]);
    }
    for (auto each = object._components.rbegin(); each != object._components.rend(); ++each) RetireComponent(**each);
    if (std::exchange(object._inWorld, false)) {
        names.Remove(object._name, object);
        tags.Remove(object._tag, object);
    }
    object.Retire();
}

void World::RetireComponent(Component& component) {
    if (component.gameObject()._inWorld) components.Remove(&typeid(component), component);
    component.Retire();
}

void World::DestroyComponent(Component& component) {
    GameObject& object = component.gameObject();
    if (&component == &object.transform())
        return EngineLog::Error("the transform of " + object._name + " cannot be destroyed");
    if (std::exchange(component._ending, true)) return;
    component.Notify(Component::Notice::Ending);
    if (component.alive()) Discard(Extract(object._components, component));
}

void World::Discard(std::unique_ptr<Component> component) {
    RetireComponent(*component);
    _graveyard.push_back(std::move(component));
}

void World::DestroyDue() {
    const auto isDue = [now = Time::preciseTime()](const Doomed& doomed) { return doomed.due <= now; };
    for (int round = 0; round < kMostRounds && std::ranges::any_of(_doomed, isDue); ++round) {
        for (Doomed& doomed : std::exchange(_doomed, {})) {
            if (!doomed.object) continue;
            if (isDue(doomed)) {
                Guarded("Destroy", [&] { DestroyNow(*doomed.object.get()); });
            } else {
                _doomed.push_back(std::move(doomed));
            }
        }
    }
}

void World::FreeMemory() {
    // A destructor may destroy more.
    while (!_graveyard.empty()) std::exchange(_graveyard, {}).clear();
}

void World::DestroyEverything() {
    for (int round = 0; round < kMostRounds && (_persistent || !_scenes.empty()); ++round) {
        for (const Handle<Scene>& scene : Scene::All()) {
            if (scene) UnloadScene(*scene);
        }
        if (_persistent) UnloadScene(*_persistent);
        _doomed.clear();
        FreeMemory();
    }
}

}  // namespace kavrix
