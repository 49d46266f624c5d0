// Places an interface effect in a window. The effect's own sorting component reads its block and `iChoose` from here.
#pragma once

#include "ui/components/wnd_asset_loader.h"
#include "ui/framework/sorting_block.h"

namespace kavrix {

class WndParticle : public WndInstanceLoader, public SortingBlock {
public:
    // An empty name keeps the present effect.
    void ChangeParticle(const std::string& assetName);

    static void Describe(Type<WndParticle>& type);

    int iChoose = 0;  // which of the effect's alternatives is shown, from 1

private:
    void Poll() override;
};

}  // namespace kavrix
