/*
 * Registers the log functions and the debug flag that scripts see, with one template sending each
 * message to the engine's log.
 */
#include "engine/script/debug_log.h"

#include "engine/base/application.h"
#include "engine/base/engine_log.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

template <LogType kind>
void Write(const Value& message) {
    // Nil is spelled out here and does not go through ToString.
    EngineLog::Write({kind, message.IsNil() ? "nil" : message.ToString()});
}

}  // namespace

void DebugLog::Describe(Type<DebugLog>& type) {
    type.Static("Log", &Write<LogType::Log>)
        .Static("LogWarning", &Write<LogType::Warning>)
        .Static("LogError", &Write<LogType::Error>)
        .StaticProperty("isDebugBuild", [] { return Application::settings().debugBuild; });
}

}  // namespace kavrix
