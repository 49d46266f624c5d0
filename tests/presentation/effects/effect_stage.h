// The pixel-exact stage with the game's classes described, and its camera as the main one.
#pragma once

#include "engine/render/stage.h"
#include "support/game/game_test.h"

namespace kavrix::test {

class EffectStage : public Stage<WithScreen<GameTest>> {
protected:
    EffectStage() { camera.gameObject().SetTag("MainCamera"); }
};

}  // namespace kavrix::test
