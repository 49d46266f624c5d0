// The base of the AR scene's components: what they listen to, they stop hearing when they are destroyed.
#pragma once

#include "engine/reflect/event.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class ArBehaviour : public Behaviour {
protected:
    template <class... Arguments>
    void Listen(Event<Arguments...>& event, typename Event<Arguments...>::Function listener) {
        _listeners.emplace_back(event, event.AddListener(std::move(listener)));
    }
    // An override calls this.
    void OnDestroy() override;

    // Fills an empty `instance` with the running scenes' T, or else with a new one on an object of that name.
    template <class T>
    static T& FindOrCreate(Handle<T>& instance, std::string name) {
        if (!instance) instance = FindObjectOfType<T>();
        if (!instance) instance = GameObject::Create(std::move(name)).AddComponent<T>();
        return *instance;
    }

    // Passes over an empty handle: the scene may leave any reference out.
    static void Show(Handle<GameObject> object, bool active);

private:
    std::vector<std::pair<Handle<EventBase>, EventBase::ListenerId>> _listeners;
};

// The parent of the placed objects, found by its name; null when the scene has none.
Transform* FindPool();

// Where that pool stands; all zero when there is none.
struct PoolPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 localScale;
};
PoolPose PoseOfPool();

// Where a pool of objects is to stand.
struct PoolPlacement {
    // Each call turns the pool further.
    void ApplyTo(Transform& pool) const;

    Vector3 position;
    Vector3 rotate;       // Euler angles about its own axes
    Vector3 globleScale;  // in the world
};

}  // namespace kavrix
