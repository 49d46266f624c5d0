/*
 * Turns JSON into object trees in two passes. The first makes each object and component and queues
 * the JSON that holds its fields; Fill then sends the attach notices, loads the queued fields and
 * ends with the loaded notice. References are resolved by name or path inside the tree, which
 * works because it is whole by then. The queue points into the JSON, so the document must outlive
 * Fill. Errors gather the object's path on their way out.
 */
#include "engine/scene/object_tree.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/class_info.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_tree_builder.h"

namespace kavrix {
namespace {

using Tree = ObjectTreeBuilder::Tree;

// Bounds the recursion of Shape and BuildChildren: a list of children at depth 200 is accepted,
// one at 201 throws.
constexpr int kDeepestNesting = 200;
constexpr std::string_view kObjectKeys[] = {"name", "active", "tag",        "layer",   "transform",
                                            "rect", "prefab", "components", "children"};

std::string PathOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    // An empty parent name ends the path, which keeps the nameless holder of a scene's roots out
    // of it.
    return parent && !parent->name().empty() ? PathOf(*parent) + "/" + object.name() : object.name();
}

// Direct children come before anything deeper, but after that each child's subtree is searched to
// its end: with A/B/X and C/X, the X under A is found.
GameObject* FindBelow(GameObject& object, std::string_view name) {
    for (const auto& child : object.children()) {
        if (child->name() == name) return child.get();
    }
    for (const auto& child : object.children()) {
        if (GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

GameObject* FindObject(GameObject& from, std::string_view path) {
    if (path == ".") return &from;
    if (path.find('/') != path.npos) {
        // While a scene loads, the root is the holder of its objects, so the path begins with the
        // name of one of them.
        const Handle<Transform> found = from.transform().root().Find(path.substr(path.starts_with('/') ? 1 : 0));
        return found ? &found->gameObject() : nullptr;
    }
    // Each round widens the search by one ancestor and tries the scope's own name last, so a name
    // below the object beats the same name on it or higher up.
    for (GameObject* scope = &from; scope; scope = scope->parent()) {
        if (GameObject* found = FindBelow(*scope, path)) return found;
        if (scope->name() == path) return scope;
    }
    return nullptr;
}

Component* FindComponent(const GameObject& object, const ClassInfo& type) {
    for (const auto& component : object.components()) {
        if (component->GetClass().IsA(type)) return component.get();
    }
    return nullptr;
}

const ClassInfo& ClassNamed(std::string_view name) {
    if (const ClassInfo* type = FindClass(name)) return *type;
    throw LoadError("there is no class " + std::string(name));
}

Object* FindInner(GameObject& from, std::string_view path, const ClassInfo& wanted) {
    // Names may hold colons too, so only a class's name counts as one.
    const size_t colon = path.rfind(':');
    // "Title:Engine.Text" splits into the object "Title" and that class. In "Score: 10" the part
    // after the colon is no class, so the whole text stays the object's name and the field's class
    // decides.
    const ClassInfo* named = colon == path.npos ? nullptr : FindClass(path.substr(colon + 1));
    GameObject* object = FindObject(from, named ? path.substr(0, colon) : path);
    const ClassInfo& type = named ? *named : wanted;
    // A field that wants a GameObject, or a class it derives from, gets the object itself; other
    // classes are looked for among its components.
    if (!object || ClassOf<GameObject>().IsA(type)) return object;
    return FindComponent(*object, type);
}

// All objects and components are made first, so that the fields filled afterwards can refer to any of them.
class TreeLoader {
public:
    explicit TreeLoader(AssetResolver* assets) : _assets(assets) {}

    Tree BuildRoot(const Json& json) {
        Tree root = Begin(json, "", 0);
        Shape(*root, json, 0);
        return root;
    }

    void BuildChildren(GameObject& parent, const Json& children, int depth) {
        if (!children.is_array()) throw LoadError(PathOf(parent) + ": expected an array of objects");
        if (depth > kDeepestNesting) throw LoadError("objects are nested too deeply");
        for (const Json& json : children) {
            // The child is linked before it is shaped, so PathOf gives its full path, and its
            // layer is settled before its own children inherit it.
            Shape(ObjectTreeBuilder::AddChild(parent, Begin(json, PathOf(parent) + "/", parent.layer())), json, depth);
        }
    }

    void Fill(GameObject& root) {
        // All attach notices go out before the first field is loaded. Components that came with a
        // prefab clone are not fresh and get none here.
        for (const Pending& pending : _pending) {
            if (pending.fresh && pending.component) ObjectTreeBuilder::NotifyAttached(*pending.component);
        }
        for (const Pending& pending : _pending) {
            // A component may have asked for another kind of transform.
            Component& component = pending.component ? *pending.component : pending.object->transform();
            const LoadContext context{_assets, std::bind_front(FindInner, std::ref(*pending.object))};
            At(PathOf(*pending.object) + ": " + component.GetClass().name(),
               [&] { LoadMembers(component, *pending.json, context); });
        }
        At(root.name(), [&] { ObjectTreeBuilder::NotifyLoaded(root); });
    }

private:
    // One block of fields still to be loaded. The queue holds an object's transform first, then
    // its components, then its children.
    struct Pending {
        GameObject* object;
        Handle<Component> component;  // empty for the transform
        const Json* json;
        bool fresh;
    };

    template <class Work>
    static void At(const std::string& place, Work&& work) {
        // Nested calls put the outer place in front, so a bad "active" reads "Panel/Title: active:
        // ...".
        try {
            work();
        } catch (const std::exception& error) {
            throw LoadError(place + ": " + error.what());
        }
    }

    template <class T>
    static std::optional<T> Optional(const Json& json, const char* key) {
        // Stays empty when the key is absent, so the caller leaves the present setting alone.
        std::optional<T> value;
        if (json.contains(key)) At(key, [&] { value = LoadValue<T>(json[key]); });
        return value;
    }

    // The object with its transform and its own settings.
    Tree Begin(const Json& json, const std::string& parentPath, int parentLayer) {
        Tree object;
        // Read ahead of the checks, so that their errors can name an object that is not made yet.
        const bool named = json.is_object() && json.contains("name") && json["name"].is_string();
        At(parentPath + (named ? json["name"].get<std::string>() : "(unnamed)"), [&] {
            if (!json.is_object()) throw LoadError("expected an object");
            for (const auto& entry : json.items()) {
                if (std::ranges::count(kObjectKeys, entry.key()) == 0) throw LoadError("unknown key " + entry.key());
            }
            // Made or cloned first and then changed by the keys that are given, so these win over
            // the prefab's settings.
            object = json.contains("prefab") ? ClonePrefab(json) : MakeObject(json, parentLayer);
            if (const auto name = Optional<std::string>(json, "name")) object->SetName(*name);
            if (const auto tag = Optional<std::string>(json, "tag")) object->SetTag(*tag);
            if (const auto active = Optional<bool>(json, "active")) object->SetActive(*active);
            if (json.contains("layer")) object->SetLayer(LayerOf(json["layer"]));
        });
        return object;
    }

    static Tree MakeObject(const Json& json, int layer) {
        // The presence of "rect" alone picks the class; what it contains waits in the queue until
        // Fill.
        const ClassInfo& transform = json.contains("rect") ? ClassNamed("Engine.RectTransform") : ClassOf<Transform>();
        Tree object = ObjectTreeBuilder::MakeObject("GameObject", ObjectTreeBuilder::MakeComponent(transform));
        object->SetLayer(layer);
        return object;
    }

    Tree ClonePrefab(const Json& json) const {
        const auto prefab = LoadValue<std::shared_ptr<Prefab>>(json["prefab"], {_assets});
        if (!prefab) throw LoadError("prefab: expected an asset");
        return ObjectTreeBuilder::Clone(prefab->root());
    }

    static int LayerOf(const Json& json) {
        // A number is taken as it stands; a name goes through the table, where "UI" is 5 by
        // default.
        if (!json.is_string()) return LoadValue<int>(json);
        const int layer = LayerMask::NameToLayer(json.get<std::string>());
        if (layer < 0) throw LoadError("there is no layer " + json.dump());
        return layer;
    }

    void Shape(GameObject& object, const Json& json, int depth) {
        // Queued without a component, so Fill asks the object for its transform at that time. With
        // both keys present, "rect" is loaded last and wins where they overlap.
        for (const char* key : {"transform", "rect"}) {
            if (json.contains(key)) _pending.push_back({&object, nullptr, &json[key], false});
        }
        if (json.contains("components")) {
            At(PathOf(object), [&] { AddComponents(object, json["components"], json.contains("prefab")); });
        }
        if (json.contains("children")) BuildChildren(object, json["children"], depth + 1);
    }

    void AddComponents(GameObject& object, const Json& components, bool overriding) {
        if (!components.is_array()) throw LoadError("components: expected an array");
        for (const Json& json : components) {
            const auto name = json.is_object() ? Optional<std::string>(json, "type") : std::nullopt;
            if (!name) throw LoadError("a component needs a \"type\"");
            const ClassInfo& type = ClassNamed(*name);
            // Only on a clone can an entry change a present component: the first of that class or
            // of one derived from it. Two entries of one type then load into the same component,
            // while on a new object each adds its own.
            Component* present = overriding ? FindComponent(object, type) : nullptr;
            Component& component =
                present ? *present : ObjectTreeBuilder::Attach(object, ObjectTreeBuilder::MakeComponent(type));
            _pending.push_back({&object, component, &json, !present});
        }
    }

    AssetResolver* _assets;
    std::vector<Pending> _pending;
};

}  // namespace

std::shared_ptr<Prefab> LoadPrefab(const Json& root, AssetResolver* assets) {
    TreeLoader loader(assets);
    // Owned here until it is complete, so an exception from Fill destroys the whole tree.
    Tree tree = loader.BuildRoot(root);
    loader.Fill(*tree);
    return ObjectTreeBuilder::MakePrefab(std::move(tree));
}

void LoadSceneObjects(const Json& objects, Scene& scene, AssetResolver* assets) {
    TreeLoader loader(assets);
    // A parent for all the roots, kept outside the scene, lets references cross from one root to
    // another. The scene receives nothing until PlaceChildren, and if loading throws, the roots go
    // with the holder.
    const Tree holder = ObjectTreeBuilder::MakeObject("", std::make_unique<Transform>());
    loader.BuildChildren(*holder, objects, 0);
    loader.Fill(*holder);
    ObjectTreeBuilder::PlaceChildren(*holder, scene);
}

}  // namespace kavrix
