// Places an interface effect in a window. The effect's own sorting component reads the three numbers from here.
#pragma once

#include "ui/components/wnd_asset_loader.h"

namespace kavrix {

class WndParticle : public WndInstanceLoader {
public:
    // An empty name keeps the present effect.
    void ChangeParticle(const std::string& assetName);

    static void Describe(Type<WndParticle>& type);

    int iStartLayer = 0;  // the first sorting order of its block, given by the window's layer
    int iMaxLayer = 1;    // how many orders it needs
    int iChoose = 0;      // which of the effect's alternatives is shown, from 1

private:
    void Poll() override;
};

}  // namespace kavrix
