// Assembles object trees where no hook can see them, and then places them. Creation, cloning and loading share it.
#pragma once

#include "engine/scene/prefab.h"

namespace kavrix {

class ObjectTreeBuilder {
public:
    using Tree = std::unique_ptr<GameObject>;

    static Tree MakeObject(std::string name, std::unique_ptr<Component> transform);
    static std::unique_ptr<Component> MakeComponent(const ClassInfo& type);
    static Tree Clone(const GameObject& source);
    // Room for as many components and children as `source` has, so that the lists are made once, beside the object, and
    // for one component more: parts often add what they need once they are bound (a button its press feedback), which
    // would otherwise move the list to wherever memory is next given out.
    static void ReserveLike(GameObject& object, const GameObject& source);
    static Component& Attach(GameObject& object, std::unique_ptr<Component> component);
    static GameObject& AddChild(GameObject& parent, Tree child);
    static void NotifyAttached(Component& component) { component.OnAttached(); }
    static void NotifyLoaded(GameObject& root);
    static void CopyWorldPose(const Transform& from, Transform& to) {
        to.KeepWorldPose(from.position(), from.rotation(), from.lossyScale());
    }

    // Under `parent`, or else as a root of the active scene. `pose` runs before any hook does.
    static GameObject& Place(Tree tree, Transform* parent, const std::function<void(Transform&)>& pose = {});
    // The children of `holder` become roots of the scene, and only then active.
    static void PlaceChildren(GameObject& holder, Scene& scene);
    static std::shared_ptr<Prefab> MakePrefab(Tree tree);
};

}  // namespace kavrix
