// EngineTest with the game's classes described, and with `lua()` being the machine that Util::CallMethod reaches.
#pragma once

#include "support/engine_test.h"

namespace kavrix::test {

class GameTest : public EngineTest {
protected:
    GameTest();

    // Made on first use, with its frame events running; after RestartLua or RestartEngine it is a new one.
    LuaMachine& lua() override;
    void RestartLua();
};

}  // namespace kavrix::test
