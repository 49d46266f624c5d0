/*
 * Loads atlas prefabs on first use and answers later requests from a cache that lasts for the run.
 * `LoadSprite` goes through `GetAtlas`, so both share the entries that the two clearing methods
 * drop. The remaining functions build names for messages.
 */
#include "ui/widgets/wnd_form_utility.h"

#include "core/vq_debug.h"
#include "engine/assets/resources.h"
#include "engine/base/per_run.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/prefab.h"
#include "ui/widgets/wnd_form_atlas.h"

namespace kavrix {
namespace {

struct AtlasCache {
    struct Entry {
        // Keeps the prefab loaded for as long as the entry exists, since `atlas` is just a handle
        // to a component inside it.
        std::shared_ptr<Prefab> owner;
        Handle<WndFormAtlas> atlas;
    };
    std::unordered_map<std::string, Entry> atlases;
};

AtlasCache::Entry LoadAtlas(const std::string& name) {
    const auto prefab = Resources::Load<Prefab>("Atlases/" + name);
    if (prefab) return {prefab, prefab->root().GetComponent<WndFormAtlas>()};
    VQDebug::LogError("Can't find " + name);
    return {};
}

}  // namespace

Handle<WndFormAtlas> WndFormUtility::GetAtlas(const std::string& atlasName) {
    // A failed load leaves an empty entry behind, so the atlas is not tried again until it is
    // cleared.
    const auto [entry, isNew] = PerRun<AtlasCache>().atlases.try_emplace(atlasName);
    if (isNew) entry->second = LoadAtlas(atlasName);
    return entry->second.atlas;
}

std::shared_ptr<Sprite> WndFormUtility::LoadSprite(const std::string& atlasName, const std::string& spriteName) {
    const auto atlas = GetAtlas(atlasName);
    // Silent, because a missing prefab has already been logged by `LoadAtlas`.
    if (!atlas) return nullptr;
    auto sprite = atlas->GetSprite(spriteName);
    if (!sprite) VQDebug::LogError("Can't find " + spriteName + " in " + atlasName);
    return sprite;
}

void WndFormUtility::ClearAtlas(const std::string& atlasName) { PerRun<AtlasCache>().atlases.erase(atlasName); }

void WndFormUtility::ClearAllAtlas() { PerRun<AtlasCache>().atlases.clear(); }

std::string WndFormUtility::GetFuncName(const Object* object, std::string_view method) {
    if (!object) return "<null>";
    const std::string& type = object->GetClass().name();
    return method.empty() ? type : type + "/" + std::string(method);
}

std::string WndFormUtility::GetHierarchy(Handle<GameObject> object) {
    if (!object) return {};
    // Climbs to the root first and adds the names on the way back, so the root comes first.
    return object->parent() ? GetHierarchy(object->parent()) + "\\" + object->name() : object->name();
}

}  // namespace kavrix
