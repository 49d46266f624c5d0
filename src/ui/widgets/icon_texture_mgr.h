// The icons of items and skills: the assets of the icon bundle, each named by its id in decimal.
#pragma once

#include <map>

#include "engine/assets/asset_list.h"
#include "engine/reflect/object.h"

namespace kavrix {

class Sprite;

class IconTextureMgr : public Object {
public:
    static IconTextureMgr& Instance();

    // These pass over an asset whose name is no id, with a warning, and always answer true. The first hands each
    // texture to the scripts' "ProcessBase.AddIcon"; the second enters each sprite in `IconMap`.
    bool LoadIconByAssetBundleManager(AssetList allAssets);
    bool LoadIconSpriteByAssetBundleManager(AssetList allAssets);
    const std::map<int, std::shared_ptr<Sprite>>& IconMap() const { return _iconMap; }

    // From the bundle, not from the map. Null when there is no such sprite, or no bundle.
    std::shared_ptr<Sprite> GetIconSprite(int iconID) const;

    static void Describe(Type<IconTextureMgr>& type);

private:
    std::map<int, std::shared_ptr<Sprite>> _iconMap;
};

}  // namespace kavrix
