// Marks an object as a map's ground and keeps the detail that is asked of it. The ground is an ordinary mesh, always
// drawn in full, so the tolerance changes nothing on the screen; cut-scenes set and restore it, and scripts may act on
// it.
#pragma once

#include "engine/scene/game_object.h"

namespace kavrix {

class Terrain : public Component {
public:
    // How many pixels the drawn ground may be off its true height.
    float heightmapPixelError = 5;

    static void Describe(Type<Terrain>& type);
};

}  // namespace kavrix
