/*
 * Describes the scene classes to the reflection registry, so that they can be used by name with
 * classes chosen at run time. RegisterSceneTypes is the entry point: it adds the types and extends
 * Object with creation, destruction and search. Component queries are written once as a template
 * and shared by objects, components and prefabs, which ObjectOf reduces to the one GameObject to
 * ask. The queries gather handles to all components in reach, then filter them by ClassInfo.
 */
#include "engine/scene/scene_types.h"

#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"
#include "engine/scene/prefab.h"

namespace kavrix {
namespace {

using Components = std::vector<Handle<Component>>;

// These overloads let the templates below treat an object, a component and a prefab alike; a
// prefab stands for its root, so an unloaded one throws here.
const GameObject& ObjectOf(const GameObject& object) { return object; }
const GameObject& ObjectOf(const Component& component) { return component.gameObject(); }
const GameObject& ObjectOf(const Prefab& prefab) { return prefab.root(); }

// Takes the list by value, so the caller's temporary is filtered in place and handed on. IsA also
// accepts derived classes: asking for Component keeps everything.
Components OfClass(Components components, const ClassInfo& type) {
    std::erase_if(components, [&](const auto& component) { return !component->GetClass().IsA(type); });
    return components;
}

// An empty list gives a null handle, so a search without a match is no error.
Handle<Component> FirstOf(const Components& components) { return components.empty() ? nullptr : components.front(); }

// Objects, components and prefabs answer the same questions.
template <class T>
void DescribeComponentQueries(Type<T>& type) {
    // The wanted class is known only at run time and cannot be a template argument, so the query
    // asks for the base class Component and filters afterwards. Being static, the lambda can be
    // used by the single-result versions below without a capture.
    static constexpr auto own = [](const T& self, const ClassInfo& wanted) {
        return OfClass(ObjectOf(self).template GetComponents<Component>(), wanted);
    };
    static constexpr auto below = [](const T& self, const ClassInfo& wanted, bool includeInactive) {
        return OfClass(ObjectOf(self).template GetComponentsInChildren<Component>(includeInactive), wanted);
    };
    static constexpr auto above = [](const T& self, const ClassInfo& wanted, bool includeInactive) {
        return OfClass(ObjectOf(self).template GetComponentsInParent<Component>(includeInactive), wanted);
    };
    type.Method("GetComponents", own);
    // The default fills the last parameter, includeInactive, so inactive objects count only on
    // request.
    type.Method("GetComponentsInChildren", below).Defaults(false);
    type.Method("GetComponentsInParent", above).Defaults(false);
    // The single-result queries build the whole filtered list and take its front, so they agree
    // with the plural ones on order and cost as much.
    type.Method("GetComponent", [](const T& self, const ClassInfo& wanted) { return FirstOf(own(self, wanted)); });
    type.Method("GetComponentInChildren",
                [](const T& self, const ClassInfo& wanted, bool includeInactive) {
                    return FirstOf(below(self, wanted, includeInactive));
                })
        .Defaults(false);
    type.Method("GetComponentInParent",
                [](const T& self, const ClassInfo& wanted, bool includeInactive) {
                    return FirstOf(above(self, wanted, includeInactive));
                })
        .Defaults(false);
}

// Registers two overloads under one name for each kind of source, told apart by their parameters:
// a parent with a flag, or a position and rotation with an optional parent.
template <class Source>
void DescribeInstantiate(Type<Object>& type) {
    // With both defaults the clone becomes a root of the active scene and gets no new pose;
    // passing true gives it the world pose of the source.
    type.Static("Instantiate",
                [](const Source& source, Transform* parent, bool worldPositionStays) -> GameObject& {
                    return Instantiate(ObjectOf(source), parent, worldPositionStays);
                })
        .Defaults(nullptr, false);
    type.Static(
            "Instantiate",
            [](const Source& source, const Vector3& position, const Quaternion& rotation,
               Transform* parent) -> GameObject& { return Instantiate(ObjectOf(source), position, rotation, parent); })
        .Defaults(nullptr);
}

Components FindAllOfClass(const ClassInfo& type) {
    const auto found = detail::FindComponents([&](const Object& each) { return each.GetClass().IsA(type); }, false);
    // Copies the result into a list of component handles, the form that FirstOf and the other
    // queries use.
    return {found.begin(), found.end()};
}

void DescribeLifetime(Type<Object>& type) {
    DescribeInstantiate<GameObject>(type);
    DescribeInstantiate<Prefab>(type);
    // A data asset has no place in a scene, so its copy takes neither parent nor pose.
    type.Static("Instantiate", [](const DataAsset& source) { return CloneAs(source); });
    type.Static("Destroy", &Destroy).Defaults(0.0f);
    type.Static("DestroyImmediate", &DestroyImmediate)
        .Static("DontDestroyOnLoad", &DontDestroyOnLoad)
        .Static("FindObjectsOfType", &FindAllOfClass)
        .Static("FindObjectOfType", [](const ClassInfo& wanted) { return FirstOf(FindAllOfClass(wanted)); });
}

}  // namespace

void Component::Describe(Type<Component>& type) {
    // Name and tag belong to the game object: setting the name through a component renames the
    // object, and all its components then show the new name.
    type.Property("gameObject", &Component::gameObject)
        .Property("transform", &Component::transform)
        .Property("name", &Component::name,
                  [](Component& self, std::string name) { self.gameObject().SetName(std::move(name)); })
        .Property("tag", [](const Component& self) { return self.gameObject().tag(); })
        .Method("GetInstanceID", &Component::GetInstanceID);
    DescribeComponentQueries(type);
}

void GameObject::Describe(Type<GameObject>& type) {
    using T = GameObject;
    // Called without arguments, this makes an object named GameObject that has no parent.
    type.Static("New", &Create).Defaults("GameObject", nullptr);
    type.Method("SendMessage", &T::SendMessage).Defaults(nullptr);
    type.Static("Find", &Find)
        .Static("FindWithTag", &FindWithTag)
        .Static("FindGameObjectsWithTag", &FindGameObjectsWithTag)
        .Property("name", &T::name, &T::SetName)
        .Property("tag", &T::tag, &T::SetTag)
        .Property("layer", &T::layer, &T::SetLayer)
        .Property("activeSelf", &T::activeSelf)
        .Property("activeInHierarchy", &T::activeInHierarchy)
        .Property("scene", &T::scene)
        .Property("transform", &T::transform)
        .Property("gameObject", [](T& self) -> T& { return self; })
        .Method("SetActive", &T::SetActive)
        .Method("CompareTag", &T::CompareTag)
        .Method("GetInstanceID", &T::GetInstanceID)
        .Method("AddComponent",
                [](T& self, const ClassInfo& wanted) -> Component& { return self.AddComponent(wanted); });
    // Adds the same queries that components have, here asked of the object itself.
    DescribeComponentQueries(type);
}

// Object is extended, not added, because its lifetime functions need scene types such as
// GameObject and Prefab. Prefab gets its component queries here too, since their template is local
// to this source and Prefab::Describe cannot reach it.
void RegisterSceneTypes(TypeRegistry& types) {
    types.Add<GameObject>("Engine.GameObject")
        .Add<Component>("Engine.Component")
        .Add<Transform>("Engine.Transform")
        .Add<Behaviour>("Engine.Behaviour")
        .Add<Scene>("Engine.Scene")
        .Add<Prefab>("Engine.Prefab")
        .Add<LayerMask>("Engine.LayerMask")
        .AddEnum<Space>("Engine.Space", {{"World", Space::World}, {"Self", Space::Self}})
        .Extend<Object>(DescribeLifetime)
        .Extend<Prefab>(DescribeComponentQueries<Prefab>);
}

}  // namespace kavrix
