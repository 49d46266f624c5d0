// A part of a scene object, owned by it. A constructor takes no arguments and cannot see the object yet.
// The member templates are defined in game_object.h, which is the header to include.
#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/handle.h"

namespace kavrix {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component();
    Component(const Component&) = delete;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    // The object's.
    const std::string& name() const;
    // Negative and falling: what was made first, such as the root of a clone, has the larger id.
    int GetInstanceID() const { return _instanceId; }

    template <class T>
    Handle<T> GetComponent() const;
    template <class T>
    std::vector<Handle<T>> GetComponents() const;
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Handle<T> GetComponentInParent(bool includeInactive = false) const;

    std::string ToString() const override;
    static void Describe(Type<Component>& type);

protected:
    // The place to add what this component cannot do without (`GetOrAddComponent`, `UseTransform`). Called when it is
    // added or loaded, before its fields are filled; not on a clone, which has those things already.
    virtual void OnAttached() {}

private:
    friend class GameObject;
    friend class ObjectTreeBuilder;
    friend class Transform;
    friend class World;

    // Behaviour turns these into its hooks.
    enum class Notice { ActivityChanged, Ending, ParentChanging, ParentChanged, ChildrenChanged };
    friend class Behaviour;
    virtual void Notify(Notice) {}

    GameObject* _gameObject = nullptr;
    int _instanceId;
    std::uint32_t _indexPosition = 0;
    bool _ending = false;
};

}  // namespace kavrix
