/*
 * Finds, switches, moves and searches the objects of a scene tree, where a parent owns its
 * children, a scene its roots and an object its components. Lookups go through the world's
 * indexes, which Attach and the setters of name and tag keep in step. A change of activity is
 * marked on the whole tree before a behaviour hears of it. A move goes through MoveTo, which tells
 * the behaviours, relinks the object, refreshes its activity and tells them again.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/base/engine_log.h"
#include "engine/base/per_run.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_tree_builder.h"
#include "engine/scene/world.h"

namespace kavrix {
namespace {

template <class Wanted>
Handle<GameObject> FirstMade(std::span<GameObject* const> objects, Wanted wanted) {
    GameObject* first = nullptr;
    for (GameObject* object : objects) {
        if (!object->activeInHierarchy() || !wanted(*object)) continue;
        // Ids fall as objects are made, so of -5 and -9 the object with -5 is the older one and
        // wins.
        if (!first || object->GetInstanceID() > first->GetInstanceID()) first = object;
    }
    return first;
}

// Whether the names of the object and its ancestors spell the end of `path`, or all of it when it begins with "/".
bool IsAtPath(const GameObject* object, std::string_view path) {
    // Compares from the last name upwards. For an object B under A under Root, "A/B" matches B,
    // then A, and is used up, so the answer is true. "/A/B" also matches both, but the slash at
    // position 0 demands that A be a root, so the answer is false. Without a slash, npos + 1 wraps
    // to 0 and the whole path is compared.
    for (; object; object = object->parent()) {
        const size_t slash = path.rfind('/');
        if (path.substr(slash + 1) != object->name()) return false;
        if (slash == path.npos) return true;
        if (slash == 0) return !object->parent();
        path = path.substr(0, slash);
    }
    return false;
}

bool Anything(const Object&) { return true; }

}  // namespace

// Of the components, only behaviours hear notices: the others are passed over by their entries, without being read.
bool GameObject::HearsNotices(const ComponentEntry& entry) { return entry.As<Behaviour>() != nullptr; }

GameObject::GameObject(Key, std::string name) : _name(std::move(name)), _instanceId(World::NextInstanceId()) {}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return ObjectTreeBuilder::Place(ObjectTreeBuilder::MakeObject(std::move(name), std::make_unique<Transform>()),
                                    parent);
}

Handle<GameObject> GameObject::Find(std::string_view path) {
    // The index is asked for the last name only: "Hud/Score" gives the objects called Score, and
    // IsAtPath then checks what is above them.
    const std::string name(path.substr(path.rfind('/') + 1));
    return FirstMade(World::Current().names.Find(name),
                     [&](const GameObject& object) { return IsAtPath(&object, path); });
}

Handle<GameObject> GameObject::FindWithTag(std::string_view tag) {
    return FirstMade(World::Current().tags.Find(std::string(tag)), Anything);
}

std::vector<Handle<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Handle<GameObject>> found;
    for (GameObject* object : World::Current().tags.Find(std::string(tag))) {
        if (object->_activeInHierarchy) found.emplace_back(object);
    }
    std::ranges::sort(found, std::greater(), [](const auto& object) { return object->_instanceId; });
    return found;
}

void GameObject::SetName(std::string name) {
    // The index is keyed by name, so the entry has to go while the old name is still known.
    if (_inWorld) World::Current().names.Remove(_name, *this);
    _name = std::move(name);
    if (_inWorld) World::Current().names.Add(_name, *this);
}

void GameObject::SetTag(std::string tag) {
    if (_inWorld) World::Current().tags.Remove(_tag, *this);
    _tag = std::move(tag);
    if (_inWorld) World::Current().tags.Add(_tag, *this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerMask::kLayerCount)
        throw std::out_of_range("there is no layer " + std::to_string(layer));
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

// Every flag of the tree is right before the first hook runs; a behaviour then only catches up with its flags, so
// hooks may change activity again in the middle of this.
void GameObject::RefreshActivity() {
    std::vector<Component*> changed;
    MarkActivity(changed);
    Behaviour::TellActivityChanged(changed);
}

void GameObject::MarkActivity(std::vector<Component*>& changed) {
    const bool active = ActiveWhereItIs();
    // An unchanged flag ends the descent: a child that is itself switched off stays inactive when
    // its parent comes on, and so does everything below it. Parents are added before their
    // children, which is the order of the telling.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) {
        if (HearsNotices(component)) changed.push_back(component.get());
    }
    VisitChildren([&](GameObject& child) { child.MarkActivity(changed); });
}

Scene* GameObject::scene() const { return _parent ? _parent->scene() : _scene; }

Component& GameObject::AddComponent(const ClassInfo& type) {
    return AddComponent(ObjectTreeBuilder::MakeComponent(type));
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!alive()) detail::ThrowNullReference(objectId());
    // An object has one transform. Adding a plain Transform, or the class it has already, gives
    // back the present one; only another kind of transform goes on to Attach and takes its place.
    if (typeid(*component) == typeid(Transform) || typeid(*component) == typeid(transform())) return transform();
    Component& added = Attach(std::move(component));
    // This comes before the notice, which wakes a behaviour at once on an active object: what it
    // cannot do without has to be there by then.
    added.OnAttached();
    added.Notify(Component::Notice::ActivityChanged);
    return added;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._gameObject = this;
    // Set before the entry is made, because ComponentEntry copies this pointer, and the As below
    // asks the table.
    added._casts = &CastTable::Of(added);
    if (World* world = FindPerRun<World>()) ++world->joinings;
    if (_inWorld) World::Current().components.Add(&typeid(added), added);
    auto* successor = added.As<Transform>();
    if (!successor || _components.empty()) {
        if (successor) _transform = successor;
        return *_components.emplace_back(std::move(component));
    }

    Transform& old = transform();
    successor->TakePlaceOf(old);
    _transform = successor;
    // The transform is at the front of the list, and its successor takes over that place. The old
    // one's pose is still read below, which relies on Discard keeping it in memory for now.
    World::Current().Discard(std::exchange(_components.front(), ComponentEntry(std::move(component))).Release());
    successor->_stale = false;  // so that the change reaches the children
    successor->SetLocalPose(old.localPosition(), old.localRotation(), old.localScale());
    for (const auto& child : _children) child->transform().OnReparented(false);
    return added;
}

bool GameObject::Search(Reach reach, bool includeInactive,
                        const std::function<bool(const ComponentEntry&)>& stopAt) const {
    for (const ComponentEntry& entry : _components) {
        if (stopAt(entry)) return true;
    }
    if (reach == Reach::Up) {
        // Going up, an object that is switched off is passed over but those above it are still
        // searched; going down, it cuts off its whole subtree. The object where the search starts
        // is looked at whatever its own state.
        const GameObject* above = _parent;
        while (above && !includeInactive && !above->_activeSelf) above = above->_parent;
        return above && above->Search(reach, includeInactive, stopAt);
    }
    if (reach != Reach::Down) return false;
    return VisitChildren([&](const GameObject& child) {
        return (includeInactive || child._activeSelf) && child.Search(reach, includeInactive, stopAt);
    });
}

Component* GameObject::First(Reach reach, bool includeInactive, const Filter& wanted) const {
    Component* found = nullptr;
    Search(reach, includeInactive, [&](const ComponentEntry& each) { return wanted(each) && (found = each.get()); });
    return found;
}

std::vector<Component*> GameObject::Collect(Reach reach, bool includeInactive, const Filter& wanted) const {
    std::vector<Component*> found;
    Search(reach, includeInactive, [&](const ComponentEntry& each) {
        if (wanted(each)) found.push_back(each.get());
        return false;
    });
    return found;
}

std::vector<Component*> GameObject::CollectAll(Reach reach) const {
    return Collect(reach, true, [](const ComponentEntry&) { return true; });
}

std::vector<Component*> GameObject::Hearers(Reach reach) const {
    return _inWorld ? Collect(reach, true, HearsNotices) : std::vector<Component*>();
}

std::vector<Component*> GameObject::MoveHearers() const {
    return _inWorld ? Collect(Reach::Down, true, Behaviour::HearsMoves) : std::vector<Component*>();
}

void GameObject::Broadcast(Reach reach, Component::Notice notice) const {
    for (Component* component : Hearers(reach)) component->Notify(notice);
}

bool GameObject::SendMessage(std::string_view method, const Value& argument) {
    bool received = false;
    ForEachComponent<Component>([&](Component& component) {
        const bool completed = Guarded(method, [&] {
            received |= CallByName(component, method, {&argument, 1}) || CallByName(component, method);
        });
        // A call that was broken off by an exception counts as received too.
        received |= !completed;
    });
    return received;
}

scene_pool::OwnerList<GameObject>& GameObject::siblings() const {
    if (!_parent && !_scene) detail::ThrowNullReference(objectId());
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<GameObject> GameObject::Unlink() {
    auto& owners = siblings();
    // From the back: the newest objects are the likeliest to go.
    const auto found =
        std::find_if(owners.rbegin(), owners.rend(), [&](const auto& each) { return each.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*found);
    // The base of a reverse iterator lies one place further on: in [A, B, C] with `found` at B,
    // found.base() is at C and std::next(found).base() at B. The pointer was moved out above, so
    // the erase does not destroy the object.
    owners.erase(std::next(found).base());
    _parent = nullptr;
    _transform->LeaveParent();
    _scene = nullptr;
    return self;
}

GameObject& GameObject::Link(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene) {
    if (World* world = FindPerRun<World>()) {
        ++world->joinings;
        ++world->links;
    }
    object->_parent = parent;
    object->transform().JoinParent(parent ? &parent->transform() : nullptr);
    object->_scene = parent ? nullptr : scene;
    object->transform().Invalidate();
    // siblings() goes by the parent and scene set above, so it has to come after them. Only a root
    // keeps a scene of its own; the others find theirs through their parents.
    auto& owners = object->siblings();
    return *owners.emplace_back(std::move(object));
}

void GameObject::MoveTo(GameObject* parent, Scene* scene, const std::function<void()>& place) {
    // An ending object or a dead target makes the move do nothing, while a cycle or a crossing
    // between world and prefab throws. It is asked twice, because the ParentChanging hooks may
    // destroy or move either side in between.
    const auto possible = [&] {
        if (_ending || !(parent ? parent->alive() : scene && scene->alive())) return false;
        if (parent && parent->transform().IsChildOf(transform())) {
            throw std::invalid_argument(_name + " cannot become a child of itself");
        }
        if (_inWorld ? !(parent ? parent->_inWorld : scene->running())
                     : this->scene() != (parent ? parent->scene() : scene)) {
            throw std::invalid_argument(_name + " cannot move into or out of a prefab; instantiate the prefab first");
        }
        return true;
    };
    if (!possible()) return;
    World* world = FindPerRun<World>();
    // Read before the first hook runs. From 40, the link alone makes 41; a component added by a
    // hook makes 42, and the hearers are then collected anew.
    const std::uint64_t joined = world ? world->joinings : 0;
    std::vector<Component*> hearers = MoveHearers();
    for (Component* component : hearers) component->Notify(Component::Notice::ParentChanging);
    if (!possible()) return;

    // Read only now, since a ParentChanging hook may already have moved the object elsewhere.
    const GameObject* former = _parent;
    Link(Unlink(), parent, scene);
    place();
    // Comes after `place`, so that the hooks run here find the move finished. Under an inactive
    // parent, OnDisable thus runs before OnTransformParentChanged.
    RefreshActivity();
    // The same behaviours hear that the move is done, and the tree is walked again only when a hook joined anything to
    // a tree meanwhile (the link counts one joining of its own). Whatever a hook ended is passed over.
    if (!world || world->joinings != joined + 1) hearers = MoveHearers();
    for (Component* component : hearers) {
        if (component->alive()) component->Notify(Component::Notice::ParentChanged);
    }
    if (former) former->Broadcast(Reach::Self, Component::Notice::ChildrenChanged);
    if (parent) parent->Broadcast(Reach::Self, Component::Notice::ChildrenChanged);
}

std::string GameObject::ToString() const { return _name + " (Engine.GameObject)"; }

void Destroy(const Ref& object, float delay) {
    if (object) World::Current().DestroyLater(object, delay);
}

void DestroyImmediate(const Ref& object) {
    if (object) World::Current().DestroyNow(*object.get());
}

// The whole tree is moved by its root, because a child belongs to the scene of its parent and
// cannot stay behind or leave alone.
void DontDestroyOnLoad(GameObject& object) { Scene::Persistent().Adopt(object.transform().root().gameObject()); }

std::vector<Component*> detail::FindComponents(const std::function<bool(const Object&)>& wanted, bool includeInactive) {
    std::vector<Component*> found;
    for (const auto& [type, bucket] : World::Current().components.buckets()) {
        const auto components = bucket.items();
        // Attach files components by their exact class, so the first of a bucket answers for all
        // of it. This needs a `wanted` that judges by class alone, and buckets that are not empty.
        if (!wanted(*components.front())) continue;
        std::ranges::copy_if(components, std::back_inserter(found), [&](const Component* each) {
            return includeInactive || each->gameObject().activeInHierarchy();
        });
    }
    std::ranges::sort(found, std::greater(), &Component::GetInstanceID);
    return found;
}

}  // namespace kavrix
