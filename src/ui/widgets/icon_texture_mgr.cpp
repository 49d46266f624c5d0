/*
 * Reads the names of loaded assets as numbers and passes each asset on under its id, textures to a
 * script function and sprites into the manager's map. Both loaders share ForEachIcon, which does
 * the parsing and the warning and leaves the use of the asset to its caller.
 */
#include "ui/widgets/icon_texture_mgr.h"

#include "app/lua/util.h"
#include "content/resources/res_mgr.h"
#include "core/vq_debug.h"
#include "engine/base/numbers.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace kavrix {
namespace {

// `take` gets null for an asset that is no T.
template <class T, class Take>
void ForEachIcon(const AssetList& assets, Take take) {
    for (const auto& asset : assets) {
        // Gaps in the list are passed over without a warning.
        if (!asset) continue;
        if (const auto id = ParseInteger(asset->name())) {
            take(*id, std::dynamic_pointer_cast<T>(asset));
        } else {
            VQDebug::LogWarning("Parsing Icon error: " + asset->name());
        }
    }
}

}  // namespace

IconTextureMgr& IconTextureMgr::Instance() { return PerRun<IconTextureMgr>(); }

bool IconTextureMgr::LoadIconByAssetBundleManager(AssetList allAssets) {
    ForEachIcon<Texture>(allAssets,
                         [](int id, const auto& texture) { Util::CallMethod("ProcessBase", "AddIcon", id, texture); });
    return true;
}

bool IconTextureMgr::LoadIconSpriteByAssetBundleManager(AssetList allAssets) {
    // A later sprite with the same id replaces the earlier one, and an asset of another type
    // enters null under its id.
    ForEachIcon<Sprite>(allAssets, [this](int id, const auto& sprite) { _iconMap[id] = sprite; });
    return true;
}

// The bundle is asked for the plain decimal name: 7 looks for "7", without padding.
std::shared_ptr<Sprite> IconTextureMgr::GetIconSprite(int iconID) const {
    const auto& bundle = ResMgr::Instance().IconBundleOP;
    return bundle ? bundle->Load<Sprite>(std::to_string(iconID)) : nullptr;
}

// A manager that a script constructs has a map of its own, apart from that of Instance.
void IconTextureMgr::Describe(Type<IconTextureMgr>& type) {
    type.Extends<Object>()
        .Constructor<>()
        .StaticProperty("Instance", &Instance)
        .Method("LoadIconByAssetBundleManager", &IconTextureMgr::LoadIconByAssetBundleManager)
        .Method("LoadIconSpriteByAssetBundleManager", &IconTextureMgr::LoadIconSpriteByAssetBundleManager)
        .Method("GetIconSprite", &IconTextureMgr::GetIconSprite);
}

}  // namespace kavrix
