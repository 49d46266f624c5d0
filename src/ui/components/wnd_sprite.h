// Loads a sprite from a bundle of its own into the ZVK_Image on its object. The Lua callback comes when the sprite is
// there, or after ten seconds of trying.
#pragma once

#include "ui/components/wnd_asset_loader.h"

namespace kavrix {

class WndSprite : public WndAssetLoader {
public:
    // For the sprite that is shown already, or the one still loading, the callback comes at once and nothing loads.
    void SetNewSprite(const std::string& newSpriteName);

    static void Describe(Type<WndSprite>& type);

    std::string sBundlePath;  // the folder of the bundle, which is named after the sprite
    std::string sEditorPath;

private:
    void BeginLoad() override;
    void Poll() override;

    float _fCheckTimeOut = 0;  // seconds left; they pass only while the component is running
};

}  // namespace kavrix
