// Makes the objects of a map-making scene, with the name, pose and layer that the editing tools expect.
#pragma once

#include "engine/scene/game_object.h"

namespace kavrix {

class MPMakerUtil {
public:
    // At the origin of `parent` and on its layer; a root without one.
    static GameObject& AddChild(GameObject* parent);

    template <class T>
    static T& AddChild(GameObject* parent) {
        GameObject& child = AddChild(parent);
        child.SetName(GetName<T>());
        return child.AddComponent<T>();
    }

    template <class T>
    static T& GenerateObj(GameObject& container) {
        T& component = AddChild<T>(&container);
        component.transform().SetLocalPose({}, {}, {100, 100, 1});
        return component;
    }

    // The class's dotted name, less a leading "UI" or the engine's namespace.
    template <class T>
    static std::string GetName() {
        return GetName(ClassOf<T>());
    }
    static std::string GetName(const ClassInfo& type);
};

}  // namespace kavrix
