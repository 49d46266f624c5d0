#include "engine/scene/object_tree_builder.h"

#include "engine/base/pointer_map.h"
#include "engine/base/prefetch.h"
#include "engine/reflect/class_info.h"
#include "engine/reflect/serializer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"

namespace kavrix {
namespace {

using Tree = ObjectTreeBuilder::Tree;

// Copying a part reads most of it: the parts of a tree too large for the cache are asked for a few turns early, and
// whole, up to the size of a label.
constexpr std::size_t kFetchAhead = 4;
constexpr std::size_t kPartBytes = 512;

// On coming to an object, its first two children; before going into child `i`, child i + 2 and the lists of child
// i + 1, asked for a turn before.
void FetchFirstChildren(const GameObject& object) {
    for (const auto& child : object.children().first(std::min<std::size_t>(object.children().size(), 2)))
        FetchSoon(child.get(), sizeof(GameObject));
}

void FetchChildrenAfter(const GameObject& object, std::size_t i) {
    const auto children = object.children();
    if (i + 2 < children.size()) FetchSoon(children[i + 2].get(), sizeof(GameObject));
    if (i + 1 < children.size()) {
        FetchSoon(children[i + 1]->components());
        FetchSoon(children[i + 1]->children());
    }
}

class TreeCloner {
public:
    Tree Clone(const GameObject& source) {
        if (!source.alive()) detail::ThrowNullReference(source.objectId());
        Tree tree = CloneShape(source);
        const CloneMap counterpart = [this](const Object& object) -> Object* {
            Object* const* found = _counterparts.Find(&object);
            return found ? *found : nullptr;
        };
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (i + kFetchAhead < _components.size()) {
                FetchSoon(_components[i + kFetchAhead].from, kPartBytes);
                FetchSoon(_components[i + kFetchAhead].to, kPartBytes);
            }
            const Part& part = _components[i];
            CopyMembers(*part.type, *part.from, *part.to, counterpart);
        }
        return tree;
    }

    // What NotifyLoaded does, in the same order, from the list of the parts instead of a walk of the tree.
    void NotifyLoaded() const {
        for (const Part& part : _components) part.to->OnLoaded();
    }

private:
    // A large prefab no longer lies in the cache: the components of an object are asked for all at once, and the next
    // children while one is cloned, so that the waits for memory overlap instead of following each other.
    Tree CloneShape(const GameObject& source) {
        FetchFirstChildren(source);
        for (const auto& component : source.components()) FetchSoon(component.get(), kPartBytes);
        Tree object = ObjectTreeBuilder::MakeObject(source.name(), MakeLike(source.transform()));
        _counterparts[&source] = object.get();
        object->SetTag(source.tag());
        object->SetLayer(source.layer());
        object->SetActive(source.activeSelf());
        ObjectTreeBuilder::ReserveLike(*object, source);
        for (const auto& component : source.components().subspan(1)) {
            ObjectTreeBuilder::Attach(*object, MakeLike(*component));
        }
        const auto children = source.children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            FetchChildrenAfter(source, i);
            ObjectTreeBuilder::AddChild(*object, CloneShape(*children[i]));
        }
        return object;
    }

    std::unique_ptr<Component> MakeLike(const Component& source) {
        const ClassInfo& type = source.GetClass();
        auto component = ObjectTreeBuilder::MakeComponent(type);
        if (typeid(*component) != typeid(source)) {
            throw std::logic_error("a component of " + source.name() + " is of a class that is not described");
        }
        _counterparts[&source] = component.get();
        _components.push_back({&type, &source, component.get()});
        return component;
    }

    struct Part {
        const ClassInfo* type;
        const Component* from;
        Component* to;
    };

    PointerMap<const Object*, Object*> _counterparts;
    std::vector<Part> _components;
};

GameObject& PlaceClone(const GameObject& source, Transform* parent, const std::function<void(Transform&)>& pose) {
    TreeCloner cloner;
    Tree clone = cloner.Clone(source);
    clone->SetName(source.name() + "(Clone)");
    cloner.NotifyLoaded();
    return ObjectTreeBuilder::Place(std::move(clone), parent, pose);
}

}  // namespace

Tree ObjectTreeBuilder::MakeObject(std::string name, std::unique_ptr<Component> transform) {
    auto object = std::make_unique<GameObject>(GameObject::Key(), std::move(name));
    object->Attach(std::move(transform));
    return object;
}

void ObjectTreeBuilder::ReserveLike(GameObject& object, const GameObject& source) {
    object._components.reserve(source._components.size() + 1);
    object._children.reserve(source._children.size());
}

std::unique_ptr<Component> ObjectTreeBuilder::MakeComponent(const ClassInfo& type) {
    if (!type.IsA(ClassOf<Component>())) throw std::invalid_argument(type.name() + " is no component");
    return std::unique_ptr<Component>(static_cast<Component*>(type.Create().release()));
}

Tree ObjectTreeBuilder::Clone(const GameObject& source) { return TreeCloner().Clone(source); }

Component& ObjectTreeBuilder::Attach(GameObject& object, std::unique_ptr<Component> component) {
    return object.Attach(std::move(component));
}

GameObject& ObjectTreeBuilder::AddChild(GameObject& parent, Tree child) {
    return GameObject::Link(std::move(child), &parent, nullptr);
}

void ObjectTreeBuilder::NotifyLoaded(GameObject& root) {
    for (Component* component : root.CollectAll(GameObject::Reach::Down)) component->OnLoaded();
}

GameObject& ObjectTreeBuilder::Place(Tree tree, Transform* parent, const std::function<void(Transform&)>& pose) {
    GameObject* above = parent ? &Handle(*parent)->gameObject() : nullptr;
    GameObject& object = GameObject::Link(std::move(tree), above, above ? nullptr : &Scene::Active());
    object.transform().OnReparented(false);
    if (pose) pose(object.transform());
    // Outside a running scene the tree stays inactive, and nobody hears of it.
    std::vector<Component*> waking;
    if (!above || above->_inWorld) World::Current().Admit(object, waking);
    Behaviour::TellActivityChanged(waking);
    if (above) above->Broadcast(GameObject::Reach::Self, Component::Notice::ChildrenChanged);
    return object;
}

void ObjectTreeBuilder::PlaceChildren(GameObject& holder, Scene& scene) {
    std::vector<Component*> waking;
    holder.transform()._firstChild = nullptr;  // each joins the scene below
    for (Tree& tree : std::exchange(holder._children, {})) {
        GameObject& root = GameObject::Link(std::move(tree), nullptr, &scene);
        root.transform().OnReparented(false);
        if (scene.running()) World::Current().Admit(root, waking);
    }
    Behaviour::TellActivityChanged(waking);
}

std::shared_ptr<Prefab> ObjectTreeBuilder::MakePrefab(Tree tree) {
    auto prefab = std::make_shared<Prefab>();
    prefab->SetName(tree->name());
    prefab->_root = GameObject::Link(std::move(tree), nullptr, &prefab->_scene);
    return prefab;
}

GameObject& Instantiate(const GameObject& source, Transform* parent, bool worldPositionStays) {
    if (!worldPositionStays) return PlaceClone(source, parent, {});
    return PlaceClone(source, parent, [&from = source.transform()](Transform& clone) {
        ObjectTreeBuilder::CopyWorldPose(from, clone);
    });
}

GameObject& Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return PlaceClone(source, parent, [&](Transform& clone) {
        clone.SetPosition(position);
        clone.SetRotation(rotation);
    });
}

GameObject& Instantiate(const Prefab& prefab, Transform* parent) { return Instantiate(prefab.root(), parent); }

}  // namespace kavrix
