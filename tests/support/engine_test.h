// The fixture of most tests: an engine on a virtual clock, with folders of its own, a captured log and Lua on demand.
// A test fails if an error or exception was logged that it did not take with TakeErrors or ExpectError.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/engine_log.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/script/lua_machine.h"
#include "support/temp_directory.h"

namespace kavrix::test {

class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    // Ends the engine and starts another on the same folders, as a second start of the application would.
    void RestartEngine();

    void RunFrames(int count = 1, float secondsEach = kFrame);
    void RunSeconds(float seconds);
    // Runs frames until `done`, pausing a little between them for sockets and threads. False after 20 real seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float secondsEach = kFrame);

    // A clone, in the running scene, of the object tree in `json`.
    GameObject& Spawn(std::string_view json, Transform* parent = nullptr);

    virtual LuaMachine& lua();
    // The chunk's first result. A script error is thrown, and so fails the test.
    Value Lua(std::string_view source) { return lua().DoString(source)[0]; }
    // The text of the error that the chunk raises; empty when it raises none.
    std::string LuaError(std::string_view source);

    // The messages logged so far, of one kind or all.
    std::vector<std::string> Logged(std::optional<LogType> type = std::nullopt) const;
    // The errors and exceptions logged since the last take.
    std::vector<std::string> TakeErrors();
    // Takes the errors that contain `text`; fails when there is none.
    void ExpectError(std::string_view text);

    TempDirectory temp;  // the engine's folders are "app" and "data" in here
    std::shared_ptr<VirtualClock> clock;
    std::unique_ptr<Engine> engine;

private:
    std::vector<LogEntry> _log;
    std::vector<std::string> _errors;
    EngineLog::Hook _hook;
    std::unique_ptr<LuaMachine> _lua;
};

}  // namespace kavrix::test
