// A part of a scene object, owned by it. A constructor takes no arguments and cannot see the object yet.
// The member templates are defined in game_object.h, which is the header to include.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/prefetch.h"
#include "engine/reflect/cast_table.h"
#include "engine/reflect/handle.h"
#include "engine/scene/scene_pool.h"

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

    // dynamic_cast<T*>(this), answered by the table of this component's class once it is attached.
    template <class T>
    T* As() const {
        auto* self = const_cast<Component*>(this);
        return _casts ? _casts->Cast<T>(*self) : dynamic_cast<T*>(self);
    }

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

    // After the object and components made just before it: a cloned tree lies in the order in which it is walked.
    static void* operator new(std::size_t size) { return scene_pool::AllocateInOrder(size); }
    static void operator delete(void* block, std::size_t size) noexcept { scene_pool::ReleaseInOrder(block, size); }

protected:
    // The place to add what this component cannot do without (`GetOrAddComponent`, `UseTransform`). Called when it is
    // added or loaded, before its fields are filled; not on a clone, which has those things already.
    virtual void OnAttached() {}

private:
    friend class GameObject;
    friend class ObjectTreeBuilder;
    friend class Transform;
    friend class World;

    // Behaviour turns these into its hooks, and is the only class that hears them: the walks that tell a tree pass over
    // every other component without reading it.
    enum class Notice { ActivityChanged, Ending, ParentChanging, ParentChanged, ChildrenChanged };
    friend class Behaviour;
    friend class ComponentEntry;
    virtual void Notify(Notice) {}

    GameObject* _gameObject = nullptr;
    const CastTable* _casts = nullptr;
    int _instanceId;
    std::uint32_t _indexPosition = 0;
    bool _ending = false;
};

// An entry of an object's list of its components: the component, with the table of its class beside it, so that a
// search by class reads the list alone instead of each component in turn.
class ComponentEntry {
public:
    // Of an attached component.
    explicit ComponentEntry(std::unique_ptr<Component> component)
        : _component(std::move(component)), _casts(_component->_casts) {}

    Component* get() const { return _component.get(); }
    Component* operator->() const { return _component.get(); }
    Component& operator*() const { return *_component; }
    // Like the component's own As<T>(); the component is read only when its class is first asked about T.
    template <class T>
    T* As() const {
        return _casts->Cast<T>(*_component);
    }
    std::unique_ptr<Component> Release() { return std::move(_component); }
    // What the component's class has found out for all its objects (`CastTable::learned`), read from the list.
    std::uint32_t learned() const { return _casts->learned(); }

private:
    std::unique_ptr<Component> _component;
    const CastTable* _casts;
};

namespace detail {
inline const Component* Address(const Component* component) { return component; }
template <class T>
const Component* Address(const Handle<T>& handle) {
    return handle.get();
}
}  // namespace detail

// For a walk through a list of components or their handles, which lie all over memory: asks for the component `kAhead`
// places on, and for the object of the one half as far, whose address has had time to arrive. Empty places are passed
// over.
template <std::size_t kAhead = 16, class List>
void PrefetchComponents(const List& list, std::size_t index) {
    if (index + kAhead < list.size()) {
        if (const Component* later = detail::Address(list[index + kAhead])) FetchSoon(later, 2 * 64);
    }
    if (index + kAhead / 2 < list.size()) {
        if (const Component* nearer = detail::Address(list[index + kAhead / 2]))
            FetchSoon(&nearer->gameObject(), 3 * 64);
    }
}

namespace detail {
// Whether an entry of an object's list is a T.
template <class T>
bool IsComponentOf(const ComponentEntry& entry) {
    return entry.As<T>() != nullptr;
}
}  // namespace detail

}  // namespace kavrix
