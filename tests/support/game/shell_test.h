// GameTest with the smallest application that starts: a start scene, the built-in layouts and texts, and scripts whose
// login process and "ProcessBase" only write down what they hear.
#pragma once

#include <optional>

#include "app/process/base_proc.h"
#include "support/game/game_test.h"
#include "support/served_content.h"
#include "support/user.h"

namespace kavrix::test {

class ShellTest : public GameTest {
protected:
    static FileSet SmallApplication();

    // Packs the application and serves its content. Starting does so if the test has not.
    void Install(const FileSet& sources = SmallApplication()) { content.emplace(sources); }
    // Loads the start scene and runs until the title shows. Provide the devices first.
    void StartToTitle();
    // The same, and on to the login process without the update, with `lua()` as the scripts' machine.
    void StartToLuaProcess();

    // What the scripts have heard since the last take: `function(argument,{element},nil)`.
    std::vector<std::string> TakeHeard();
    static EProcID CurrentProcess();
    // The active object of that name.
    void Tap(std::string_view name);

    std::optional<ServedContent> content;
    User user{[this] { RunFrames(); }};
};

}  // namespace kavrix::test
