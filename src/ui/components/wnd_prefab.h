// Places an interface object in a window. The second form can exchange it, and turn its picture into a shadow.
#pragma once

#include "ui/components/wnd_asset_loader.h"

namespace kavrix {

class Sprite;

class WndPrefab : public WndInstanceLoader {
public:
    static void Describe(Type<WndPrefab>& type);

private:
    void Poll() override;
};

class WndPrefab2 : public WndPrefab {
public:
    // An empty name leaves no object.
    void SetNewPrefab(const std::string& newPrefabName) { ChangeAsset(newPrefabName); }
    // Gives the instance's deformed image the shadow sprite, or none.
    void SetShadowActive(bool isActive);

    static void Describe(Type<WndPrefab2>& type);

    std::shared_ptr<Sprite> sprite;
};

}  // namespace kavrix
