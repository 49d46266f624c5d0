// The flags of a map's tile bytes.
#pragma once

namespace kavrix {

struct GameDef {
    static constexpr int ICON_FLAG_MAPWALL = 1;
    static constexpr int ICON_FLAG_NPCWALL = 2;
    static constexpr int ICON_FLAG_NEARMAPWALL = 4;  // walkable, at a high cost
    static constexpr int ICON_FLAG_MAPDOOR1 = 16;
    static constexpr int ICON_FLAG_MAPDOOR2 = 32;
    static constexpr int ICON_FLAG_MAPDOOR3 = 64;
    static constexpr int ICON_FLAG_MAPDOOR4 = 128;
    // The flags that can block a tile. Which of them do is up to each query.
    static constexpr int ICON_MASK_WALL = ICON_FLAG_MAPWALL | ICON_FLAG_NPCWALL | ICON_FLAG_MAPDOOR1 |
                                          ICON_FLAG_MAPDOOR2 | ICON_FLAG_MAPDOOR3 | ICON_FLAG_MAPDOOR4;
};

}  // namespace kavrix
