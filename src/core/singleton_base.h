// The base of services that must be components and exist once for the whole run: `class X : public SingletonBase<X>`.
#pragma once

#include <typeinfo>

#include "engine/base/per_run.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

namespace detail {
GameObject& CreateSingletonObject(const std::type_info& type);
}

template <class T>
class SingletonBase : public Behaviour {
public:
    // The live component: one that a scene brought along, or else a new one on an object named after the class.
    // Either outlasts scene changes from then on.
    static T& Instance() {
        Handle<T>& instance = PerRun<Slot>()._instance;
        if (instance) return *instance;
        instance = FindObjectOfType<T>();
        if (!instance) instance = detail::CreateSingletonObject(typeid(T)).template AddComponent<T>();
        DontDestroyOnLoad(instance->gameObject());
        return *instance;
    }

    static void Touch() { Instance(); }

private:
    struct Slot {
        Handle<T> _instance;
    };
};

}  // namespace kavrix
