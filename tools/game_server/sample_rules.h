// The rules of the sample game.
#pragma once

#include "game_server/game_rules.h"

namespace kavrix::server {

// Each call makes a fresh world, which the handlers share and keep alive.
GameRules MakeSampleRules();

}  // namespace kavrix::server
