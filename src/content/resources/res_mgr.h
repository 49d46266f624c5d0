// The run's resource manager. Nothing waits for an asset: it is polled for, or handed to a callback. Each base is one
// of its duties; the model pools and cut-scenes add theirs for the scripts from the floors above.
#pragma once

#include <functional>

#include "content/bundles/asset_bundle_op.h"
#include "content/resources/bundle_ledger.h"
#include "content/resources/lua_script_table.h"
#include "content/resources/pending_operation.h"
#include "content/resources/polled_assets.h"
#include "content/resources/pool_roots.h"
#include "content/resources/scene_bundles.h"

namespace kavrix {

class Texture;

class ResMgr : public Object,
               public PolledAssets,
               public SceneBundles,
               public LuaScriptTable,
               public BundleLedger,
               public PoolRoots {
public:
    using CBTextureLoader = std::function<void(std::shared_ptr<Texture>)>;
    using CBSpriteLoader = std::function<void(std::shared_ptr<Sprite>)>;

    static ResMgr& Instance();

    // Lets go of every cache and bundle handle, before the manifest is loaded again.
    void ClearAsset();
    // Lets go of what belongs to a map.
    void UnloadAssetAfterChangeMap();
    bool ABResultCheck(AbResultNew& result) { return result.Step(); }

    // Interface effects and objects, loaded at once from `UIParticleOP`.
    bool IsUIFXReady(std::string_view) const { return UIParticleOP != nullptr; }
    bool IsUIPrefabReady(std::string_view sAssetName) const { return IsUIFXReady(sAssetName); }
    std::shared_ptr<Prefab> GetUIParticle(const std::string& sAssetName) const;
    std::shared_ptr<Prefab> GetUIPrefab(const std::string& sAssetName) const { return GetUIParticle(sAssetName); }

    // The callback gets the picture, or null, in a later frame. Without a name or a bundle to ask for, it gets the
    // built-in default at once. Icon type 0 is an item and 10 a skill.
    std::shared_ptr<IUniqueObjectOperation> GetIcon(int iconID, std::uint32_t iconType, CBTextureLoader cb);
    std::shared_ptr<IUniqueObjectOperation> GetSpritebyPath(std::string AssetName, CBSpriteLoader cb);

    // The tabs that fill a name up to its column in the developers' listings.
    static std::string GetTabsByString(std::string_view sText);

    // The long-lived bundles, set by the update process.
    std::shared_ptr<AssetBundleOP> FontBundleOP, MainUIBundleOP, IconBundleOP, PerformanceOP, UIParticleOP;
    std::string sVersionTag;

    float GlobatWorldScale = 1;
    float GlobalEffectScale = 1;

    // Set by the scripts, read by the scene switcher.
    bool bClearSequence = true;
    bool bSkipStory = false;
    bool bSkipGameScene = false;

    static void Describe(Type<ResMgr>& type);
};

}  // namespace kavrix
