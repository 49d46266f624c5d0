/*
 * Runs an engine on a virtual clock and sorts what it logs. The log hook copies each entry to one
 * list and the errors among them to a second, which the take and expect methods empty and the
 * destructor checks. Time passes for the engine only through RunFrames, on which the other two run
 * methods are built.
 */
#include "support/engine_test.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/scene/object_tree.h"

namespace kavrix::test {

using namespace std::chrono_literals;

EngineTest::EngineTest() {
    // Hooked up before the engine starts, so that errors of the start-up itself are caught.
    // Anything but a plain log or a warning counts as an error.
    _hook = EngineLog::AddHook([this](const LogEntry& entry) {
        _log.push_back(entry);
        if (entry.type != LogType::Log && entry.type != LogType::Warning) _errors.push_back(entry.message);
    });
    std::filesystem::create_directories(temp / "app");
    std::filesystem::create_directories(temp / "data");
    RestartEngine();
}

EngineTest::~EngineTest() {
    _lua.reset();
    engine.reset();
    // Checked after the engine has ended, so errors logged by the shutdown fail the test too.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged that the test did not expect";
}

void EngineTest::RestartEngine() {
    _lua.reset();
    // Ends the old engine first; the assignment below alone would build the new one while the old
    // still lived.
    engine.reset();
    clock = std::make_shared<VirtualClock>();
    engine = std::make_unique<Engine>(ApplicationSettings{.appDirectory = temp / "app", .dataDirectory = temp / "data"},
                                      clock);
}

void EngineTest::RunFrames(int count, float secondsEach) {
    for (int i = 0; i < count; ++i) {
        clock->Advance(secondsEach);
        engine->Tick();
    }
}

// Rounds to whole frames: 0.1 seconds make 6, and less than half a frame makes none.
void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::RunUntil(const std::function<bool()>& done, float secondsEach) {
    // The limit is in real time, since the virtual clock moves only with the frames run here.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        RunFrames(1, secondsEach);
        std::this_thread::sleep_for(500us);
    }
    return true;
}

GameObject& EngineTest::Spawn(std::string_view json, Transform* parent) {
    const auto prefab = LoadPrefab(Json::parse(json));
    GameObject& object = Instantiate(*prefab, parent);
    if (object.alive()) object.SetName(prefab->root().name());
    return object;
}

LuaMachine& EngineTest::lua() {
    if (!_lua) _lua = std::make_unique<LuaMachine>();
    return *_lua;
}

std::string EngineTest::LuaError(std::string_view source) {
    try {
        lua().DoString(source);
        return {};
    } catch (const ScriptError& error) {
        return error.what();
    }
}

std::vector<std::string> EngineTest::Logged(std::optional<LogType> type) const {
    EngineLog::DeliverPending();
    std::vector<std::string> messages;
    for (const LogEntry& entry : _log) {
        if (!type || entry.type == *type) messages.push_back(entry.message);
    }
    return messages;
}

std::vector<std::string> EngineTest::TakeErrors() {
    EngineLog::DeliverPending();
    return std::exchange(_errors, {});
}

void EngineTest::ExpectError(std::string_view text) {
    EngineLog::DeliverPending();
    EXPECT_THAT(_errors, testing::Contains(testing::HasSubstr(std::string(text))));
    // Removes every match, not just one; errors that do not match stay for the destructor to
    // report.
    std::erase_if(_errors, [&](const std::string& error) { return error.find(text) != error.npos; });
}

}  // namespace kavrix::test
