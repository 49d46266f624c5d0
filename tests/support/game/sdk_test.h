// GameTest with the account SDK's receiver in the scene, and a listener in every slot of every module.
#pragma once

#include <string>
#include <vector>

#include "support/game/game_test.h"

namespace kavrix::test {

class SdkTest : public GameTest {
protected:
    // Call it once the bridge, a recorder or the desktop's services, is installed. In Lua, the classes of the SDK
    // become globals under their simple names.
    void StartSdk();

    // Hands a line to the receiver at once.
    static void Receive(const std::string& line);
    // The slots fired since the last take: "Module.slot" and, for one with arguments, "(a,b)" or "(absent)".
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }
    bool LogContains(std::string_view text) const;

private:
    template <class... Modules>
    void ListenTo();

    std::vector<std::string> _events;
};

}  // namespace kavrix::test
