// The walk through the sample game, from a first start. Each stop goes on from the one before it and ends on a screen
// that is worth a picture.
#pragma once

#include <span>

#include "tour/player.h"

namespace kavrix::tour {

struct Stop {
    const char* name;
    void (*reach)(Player&);
};

std::span<const Stop> Stops();

}  // namespace kavrix::tour
