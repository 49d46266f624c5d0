// A named node of a scene that carries components. Its scene or parent owns it; everyone else holds a Handle.
#pragma once

#include <span>
#include <type_traits>

#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace kavrix {

class Prefab;
class Scene;

class GameObject final : public Object {
public:
    // A new, active object: a root of the active scene, or the last child of `parent` at its origin.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    // The first made of the active objects with that name; "a/b" names a child, and "/a" a root.
    static Handle<GameObject> Find(std::string_view path);
    static Handle<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Handle<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    const std::string& name() const { return _name; }
    void SetName(std::string name);
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer);
    int GetInstanceID() const { return _instanceId; }

    bool activeSelf() const { return _activeSelf; }
    // False for the objects of a prefab, too.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Null once destroyed.
    Scene* scene() const;
    Transform& transform() const { return *_transform; }
    GameObject* parent() const { return _parent; }

    // The live lists, for walks that call no hooks; the transform is the first component.
    std::span<const std::unique_ptr<GameObject>> children() const { return _children; }
    std::span<const ComponentEntry> components() const { return _components; }
    // Asks the processor for what a walk of the tree reads of this object. In-order placement puts a next sibling past
    // the whole subtree before it, so a walk that asks on entering that subtree finds the sibling when it gets there.
    void Prefetch() const { FetchSoon(this, sizeof(GameObject)); }
    static constexpr std::size_t kPrefetchAhead = 2;  // siblings
    // Each child in turn, for a walk of a large tree: the children a few places on are asked for first. A visit that
    // answers true ends the walk, which then answers true.
    template <class Visit>
    bool VisitChildren(Visit&& visit) const {
        for (std::size_t i = 0; i < _children.size(); ++i) {
            if (i + kPrefetchAhead < _children.size()) _children[i + kPrefetchAhead]->Prefetch();
            if constexpr (std::is_same_v<std::invoke_result_t<Visit&, GameObject&>, bool>) {
                if (visit(*_children[i])) return true;
            } else {
                visit(*_children[i]);
            }
        }
        return false;
    }

    // On an active object the creation and enable hooks run before this returns. A kind of transform takes the place of
    // the present one, with its pose.
    Component& AddComponent(std::unique_ptr<Component> component);
    Component& AddComponent(const ClassInfo& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = FindComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    template <std::derived_from<Transform> T>
    T& UseTransform() {
        return GetOrAddComponent<T>();
    }

    // T may be an interface that is no component.
    template <class T>
    T* FindComponent() const {
        for (const ComponentEntry& entry : _components) {
            if (T* found = entry.As<T>()) return found;
        }
        return nullptr;
    }
    // Calls `visit(T&)` for each; it may add and destroy components.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (Component* component : Collect(Reach::Self, true, detail::IsComponentOf<T>)) {
            if (component->alive()) visit(*component->As<T>());
        }
    }

    template <class T>
    Handle<T> GetComponent() const {
        return FindComponent<T>();
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return Handles<T>(Collect(Reach::Self, true, detail::IsComponentOf<T>));
    }
    // This object first, then depth first. An inactive child is passed over with all below it; this object never is.
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(First(Reach::Down, includeInactive, detail::IsComponentOf<T>));
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Handles<T>(Collect(Reach::Down, includeInactive, detail::IsComponentOf<T>));
    }
    // This object first, then upward.
    template <class T>
    Handle<T> GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(First(Reach::Up, includeInactive, detail::IsComponentOf<T>));
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInParent(bool includeInactive = false) const {
        return Handles<T>(Collect(Reach::Up, includeInactive, detail::IsComponentOf<T>));
    }

    // Calls the described method of that name, with the argument or without, on every component that has it. Each call
    // is an error boundary. Answers whether any had it.
    bool SendMessage(std::string_view method, const Value& argument = {});

    std::string ToString() const override;
    static void Describe(Type<GameObject>& type);

    // Like its components, right after what was made before it: a cloned tree lies in the order in which it is walked.
    static void* operator new(std::size_t size) { return scene_pool::AllocateInOrder(size); }
    static void operator delete(void* block, std::size_t size) noexcept { scene_pool::ReleaseInOrder(block, size); }

    class Key {
        friend class GameObject;
        friend class ObjectTreeBuilder;
        Key() = default;
    };
    GameObject(Key, std::string name);

private:
    friend class ObjectTreeBuilder;
    friend class Scene;
    friend class Transform;
    friend class World;

    enum class Reach { Self, Down, Up };
    using Filter = std::function<bool(const ComponentEntry&)>;

    bool Search(Reach reach, bool includeInactive, const std::function<bool(const ComponentEntry&)>& stopAt) const;
    Component* First(Reach reach, bool includeInactive, const Filter& wanted) const;
    std::vector<Component*> Collect(Reach reach, bool includeInactive, const Filter& wanted) const;
    // Every component in reach, inactive ones too, as they are before any hook is called for them.
    std::vector<Component*> CollectAll(Reach reach) const;
    template <class T>
    static std::vector<Handle<T>> Handles(const std::vector<Component*>& components) {
        std::vector<Handle<T>> handles;
        for (Component* component : components) handles.emplace_back(static_cast<T*>(component));
        return handles;
    }

    Component& Attach(std::unique_ptr<Component> component);
    scene_pool::OwnerList<GameObject>& siblings() const;
    std::unique_ptr<GameObject> Unlink();
    static GameObject& Link(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene);
    void MoveTo(GameObject* parent, Scene* scene, const std::function<void()>& place);
    static bool HearsNotices(const ComponentEntry& entry);
    bool ActiveWhereItIs() const {
        return _activeSelf && _inWorld && !_ending && (!_parent || _parent->_activeInHierarchy);
    }
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& changed);
    // The behaviours in reach, for a notice; none out of the world.
    std::vector<Component*> Hearers(Reach reach) const;
    // Those of the tree that are to hear of its move.
    std::vector<Component*> MoveHearers() const;
    void Broadcast(Reach reach, Component::Notice notice) const;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    int _instanceId;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _inWorld = false;  // in a running scene, and so in the world's indexes
    bool _ending = false;
    std::uint32_t _namePosition = 0;
    std::uint32_t _tagPosition = 0;
    Scene* _scene = nullptr;  // of a root
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;  // the first component, at hand for walks of the tree
    std::vector<ComponentEntry, scene_pool::InOrderAllocator<ComponentEntry>> _components;
    scene_pool::OwnerList<GameObject> _children;
};

// A copy of the object and all below it, named "...(Clone)", with references into the tree pointing into the copy.
// It keeps the local pose, unless `worldPositionStays`.
GameObject& Instantiate(const GameObject& source, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject& Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);

// Destroys a scene object or component, or unloads an asset: at the end of the frame in which `delay` has passed, or at
// once. Null and what is destroyed already are ignored.
void Destroy(const Ref& object, float delay = 0);
void DestroyImmediate(const Ref& object);

// Moves the object's root to the scene that no scene load ends.
void DontDestroyOnLoad(GameObject& object);

namespace detail {
std::vector<Component*> FindComponents(const std::function<bool(const Object&)>& wanted, bool includeInactive);
}

// The components of a class in all running scenes, the first made first.
template <class T>
std::vector<Handle<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Handle<T>> found;
    for (Component* each : detail::FindComponents(detail::IsInstance<T>, includeInactive)) {
        found.emplace_back(static_cast<T*>(each));
    }
    return found;
}
template <class T>
Handle<T> FindObjectOfType(bool includeInactive = false) {
    const auto found = detail::FindComponents(detail::IsInstance<T>, includeInactive);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

inline Transform& Component::transform() const { return _gameObject->transform(); }
inline const std::string& Component::name() const { return _gameObject->name(); }

template <class T>
Handle<T> Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<Handle<T>> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
Handle<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Handle<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Handle<T> Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace kavrix
