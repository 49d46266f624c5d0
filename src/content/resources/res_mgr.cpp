/*
 * Answers requests for pictures and interface prefabs, tells the caches when to let go, and
 * describes the manager to the scripts. Icons and sprites take one shared path, which asks the
 * bundle manager and falls back on a built-in picture. Interface prefabs come straight from a
 * bundle handle that must have been set before. The descriptions join the manager's own members
 * with those of its bases and of other per-run objects.
 */
#include "content/resources/res_mgr.h"

#include "content/resources/asset_bundle_manager.h"
#include "content/resources/asset_operations.h"
#include "content/resources/res_mgr_binding.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab.h"

namespace kavrix {
namespace {

constexpr std::uint32_t kItemIcon = 0;
constexpr std::uint32_t kSkillIcon = 10;

// Has two outcomes: an operation that waits for the bundle, or a fallback whose callback has
// already run when the caller receives it.
template <class T>
std::shared_ptr<IUniqueObjectOperation> LoadPicture(const char* bundle, std::string name, const char* builtInDefault,
                                                    std::function<void(std::shared_ptr<T>)> callback) {
    AssetAsyncOp::Loaded loaded;
    // The cast relies on both operations below being asked for class `T`. Without a callback
    // `loaded` stays empty, which is tested before the fallback calls it.
    if (callback) loaded = [callback](std::shared_ptr<Asset> asset) { callback(std::static_pointer_cast<T>(asset)); };
    if (!name.empty()) {
        // The operation has to exist before the request, whose callback is bound to it and keeps
        // it alive. `loaded` is copied, not moved, because the fallback needs it when no request
        // is made.
        auto load = std::make_shared<AssetAsyncOp>(TypedName{std::move(name), &ClassOf<T>()}, loaded);
        if (const auto request = AssetBundleManager::Request(bundle, std::bind_front(&AssetAsyncOp::Callback, load))) {
            load->SetRequest(request);
            return load;
        }
    }
    auto fallback = std::make_shared<AssetResourceOp>(TypedName{builtInDefault, &ClassOf<T>()});
    if (loaded) Guarded("picture callback", [&] { loaded(fallback->values()); });
    return fallback;
}

// Inherited methods go through `To`, because `&ResMgr::IsEffectReady` has the type of a pointer
// into the base that declares it. Methods declared in ResMgr itself are passed as they are.
void DescribeLoads(Type<ResMgr>& type) {
    type.Method("ABResultCheck", &ResMgr::ABResultCheck)
        .Method("IsSkinnedModelBoneNameReady", To<&ResMgr::IsSkinnedModelBoneNameReady>)
        .Method("GetSkinnedModelBoneName", To<&ResMgr::GetSkinnedModelBoneName>)
        .Method("IsMaterialReady", To<&ResMgr::IsMaterialReady>)
        .Method("IsStaticModelReady", To<&ResMgr::IsStaticModelReady>)
        .Method("IsEffectReady", To<&ResMgr::IsEffectReady>)
        .Method("GetEffect", To<&ResMgr::GetEffect>)
        .Method("IsDecalReady", To<&ResMgr::IsDecalReady>)
        .Method("GetDecal", To<&ResMgr::GetDecal>)
        .Method("IsSoundReady", To<&ResMgr::IsSoundReady>)
        .Method("GetSound", To<&ResMgr::GetSound>)
        .Method("LoadScene", To<&ResMgr::LoadScene>)
        .Method("UnloadScene", To<&ResMgr::UnloadScene>)
        .Method("IsUIFXReady", &ResMgr::IsUIFXReady)
        .Method("GetUIParticle", &ResMgr::GetUIParticle)
        .Method("IsUIPrefabReady", &ResMgr::IsUIPrefabReady)
        .Method("GetUIPrefab", &ResMgr::GetUIPrefab)
        .Method("GetIcon", &ResMgr::GetIcon)
        .Method("GetSpritebyPath", &ResMgr::GetSpritebyPath);
}

void DescribeUpdate(Type<ResMgr>& type) {
    type.Field("sVersionTag", &ResMgr::sVersionTag, Script)
        .Field("bFileListReady", &ResMgr::bFileListReady, Script)
        .Field("LuaBundleOP", &ResMgr::LuaBundleOP, Script)
        .Field("FontBundleOP", &ResMgr::FontBundleOP, Script)
        .Field("MainUIBundleOP", &ResMgr::MainUIBundleOP, Script)
        .Field("IconBundleOP", &ResMgr::IconBundleOP, Script)
        .Field("PerformanceOP", &ResMgr::PerformanceOP, Script)
        .Field("UIParticleOP", &ResMgr::UIParticleOP, Script)
        .Property("TotalNeedBundleSize", To<&ResMgr::TotalNeedBundleSize>)
        .Property("NeedDownloadCount", To<&ResMgr::NeedDownloadCount>)
        .Property("AvatarBundleSize", To<&ResMgr::AvatarBundleSize>)
        .Property("SceneBundleSize", To<&ResMgr::SceneBundleSize>)
        .Property("FXBundleSize", To<&ResMgr::FXBundleSize>)
        .Property("SoundBundleSize", To<&ResMgr::SoundBundleSize>);
}

}  // namespace

ResMgr& ResMgr::Instance() { return PerRun<ResMgr>(); }

void ResMgr::ClearAsset() {
    // Listeners are told first, while the bundle handles below are still held.
    ContentSubscription::Raise(ContentEvent::ManifestReloaded);
    DropSceneBundles();
    DropScripts();
    // `IsUIFXReady` answers false from here until `UIParticleOP` is set again.
    FontBundleOP = MainUIBundleOP = IconBundleOP = PerformanceOP = UIParticleOP = nullptr;
}

// The long-lived bundle handles are left alone, so the interface can go on loading from them
// across maps.
void ResMgr::UnloadAssetAfterChangeMap() { ContentSubscription::Raise(ContentEvent::MapChanged); }

std::shared_ptr<Prefab> ResMgr::GetUIParticle(const std::string& sAssetName) const {
    // Null means either that the bundle is not set yet or that it gave no such prefab;
    // `IsUIFXReady` tells the first case.
    return UIParticleOP ? UIParticleOP->Load<Prefab>(sAssetName) : nullptr;
}

std::shared_ptr<IUniqueObjectOperation> ResMgr::GetIcon(int iconID, std::uint32_t iconType, CBTextureLoader cb) {
    // Another icon type leaves the name empty, and `LoadPicture` then gives the default at once.
    // Icon 25 of type 10 becomes "skill_25".
    std::string name;
    if (iconType == kItemIcon) name = Format("item_{0}", iconID);
    if (iconType == kSkillIcon) name = Format("skill_{0}", iconID);
    return LoadPicture("itemicon", std::move(name), "NotInBundle/item_icon_default", std::move(cb));
}

std::shared_ptr<IUniqueObjectOperation> ResMgr::GetSpritebyPath(std::string AssetName, CBSpriteLoader cb) {
    return LoadPicture("dysprite", std::move(AssetName), "NotInBundle/bg_levelframe1", std::move(cb));
}

std::string ResMgr::GetTabsByString(std::string_view sText) {
    constexpr std::size_t kColumn = 29, kTabWidth = 10;
    // The length is capped at the column, since an unsigned subtraction would wrap round for
    // longer names.
    const std::size_t gap = kColumn - std::min(Utf16Length(sText), kColumn);
    // Rounds up to whole tabs: a name of 12 units leaves a gap of 17 and gets 2 tabs, an empty one
    // gets 3, and one of 29 or more gets none.
    return std::string((gap + kTabWidth - 1) / kTabWidth, '\t');
}

void ResMgr::Describe(Type<ResMgr>& type) {
    // Some script names differ from the members: `_bClearSequence` stands for `bClearSequence`.
    // Renaming a member must leave the text as it is.
    type.Extends<Object>()
        .StaticProperty("Instance", &Instance)
        .RunField("GlobatWorldScale", &ResMgr::GlobatWorldScale)
        .RunField("GlobalEffectScale", &ResMgr::GlobalEffectScale)
        .Field("ShadowPrefab", &ResMgr::ShadowPrefab, Script)
        .Field("_bClearSequence", &ResMgr::bClearSequence, Script)
        .Field("_bSkipStory", &ResMgr::bSkipStory, Script)
        .Field("_bSkipGameScene", &ResMgr::bSkipGameScene, Script)
        .Method("Init", To<&ResMgr::Init>)
        .Method("ClearAsset", &ResMgr::ClearAsset)
        .Method("UnloadAssetAfterChangeMap", &ResMgr::UnloadAssetAfterChangeMap);
    DescribeLoads(type);
    DescribeUpdate(type);
}

}  // namespace kavrix
