// Owns the running scenes, keeps their objects indexed, and carries out destruction. There is one per run; only the
// scene classes and the frame loop use it.
#pragma once

#include <cstdint>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"

namespace kavrix {

// Items by key, each knowing its own position, so that adding and removing take constant time. Most keys have one item
// (an object's name is usually its own): that item stays in the key's entry, and a list is made only for a second one,
// so that a large window of distinct names neither makes nor frees a list for each, nor reads one when it ends.
template <class Key, class Item>
class PositionIndex {
public:
    class Bucket {
    public:
        std::span<Item* const> items() const {
            return _several.empty() ? std::span<Item* const>(&_single, _single ? 1 : 0) : _several;
        }

    private:
        friend class PositionIndex;
        Item* _single = nullptr;  // or else all are in the list
        std::vector<Item*> _several;
    };

    explicit PositionIndex(std::uint32_t Item::*position) : _position(position) {}

    void Add(const Key& key, Item& item) {
        Bucket& bucket = _buckets[key];
        if (!bucket._single && bucket._several.empty()) {
            item.*_position = 0;
            bucket._single = &item;
            return;
        }
        if (bucket._single) bucket._several.push_back(std::exchange(bucket._single, nullptr));
        item.*_position = static_cast<std::uint32_t>(bucket._several.size());
        bucket._several.push_back(&item);
    }
    void Remove(const Key& key, Item& item) {
        const auto bucket = _buckets.find(key);
        auto& items = bucket->second._several;
        if (items.empty()) return void(_buckets.erase(bucket));
        (items[item.*_position] = items.back())->*_position = item.*_position;
        items.pop_back();
        if (items.empty()) _buckets.erase(bucket);
    }

    std::span<Item* const> Find(const Key& key) const {
        const auto bucket = _buckets.find(key);
        return bucket == _buckets.end() ? std::span<Item* const>() : bucket->second.items();
    }
    const auto& buckets() const { return _buckets; }

private:
    std::uint32_t Item::*_position;
    std::unordered_map<Key, Bucket> _buckets;
};

class World {
public:
    static World& Current();
    static int NextInstanceId();

    Scene& AddScene(std::string name);
    Scene& ActiveScene();
    Scene& PersistentScene();
    void UnloadScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }

    // Indexes a tree that has come into a running scene and, in the same walk, marks where it is active, gathering the
    // behaviours that must hear of that in the order in which they are to hear.
    void Admit(GameObject& object, std::vector<Component*>& waking);

    void DestroyLater(Ref object, float delay);
    void DestroyNow(Object& object);
    // Ends a component without any notice to it.
    void Discard(std::unique_ptr<Component> component);

    // For the frame loop.
    void DestroyDue();
    void FreeMemory();
    void DestroyEverything();

    Handle<Scene> activeScene;
    PositionIndex<std::string, GameObject> names{&GameObject::_namePosition};
    PositionIndex<std::string, GameObject> tags{&GameObject::_tagPosition};
    PositionIndex<const std::type_info*, Component> components{&Component::_indexPosition};
    // Grows whenever a component or an object joins a tree, so that destruction can tell whether a hook added any.
    std::uint64_t joinings = 0;
    // Grows whenever an object joins a tree, the objects that are moved among them included.
    std::uint64_t links = 0;

private:
    struct Doomed {
        Ref object;
        double due;
    };

    void DestroyTree(GameObject& object);
    void DestroyComponent(Component& component);
    bool NotifyEnding(GameObject& object);
    void RetireTree(GameObject& object);
    void RetireComponent(Component& component);

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _graveyard;
};

}  // namespace kavrix
