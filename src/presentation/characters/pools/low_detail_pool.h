// Plain figures, all clones of one built-in model, lent by net id. One for the run; scripts reach it on `ResMgr`.
#pragma once

#include "presentation/characters/pools/slot_pool.h"

namespace kavrix {

class LowDetailPool {
public:
    // Null when the application has no such model.
    Handle<GameObject> GetFreeLod10(int iNetID);
    void ReleaseLod10(int iNetID);

private:
    SlotPool _figures{"LOD_"};
};

}  // namespace kavrix
