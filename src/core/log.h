// The unfiltered log of the network layer and a few other libraries. A debug build starts each entry with its caller:
// "[NetAgent] Connect: ". Main thread only.
#pragma once

#include <concepts>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"

namespace kavrix::NexorUtil {

class Log {
public:
    // A format text that notes where it was written.
    struct Message {
        template <std::convertible_to<std::string_view> Text>
        Message(const Text& text, std::source_location caller = std::source_location::current())
            : format(text), caller(caller) {}

        std::string_view format;
        std::source_location caller;
    };

    // Without arguments the text is written as it stands, braces included.
    template <class... Args>
    static void Debug(Message message, const Args&... args) {
        EngineLog::Info(output(message, args...));
    }
    template <class... Args>
    static void Warn(Message message, const Args&... args) {
        EngineLog::Warning(output(message, args...));
    }
    template <class... Args>
    static void Error(Message message, const Args&... args) {
        EngineLog::Error(output(message, args...));
    }

private:
    template <class... Args>
    static std::string output(const Message& message, const Args&... args) {
        return Prefix(message.caller) +
               (sizeof...(args) > 0 ? Format(message.format, args...) : std::string(message.format));
    }

    static std::string Prefix(const std::source_location& caller);
};

}  // namespace kavrix::NexorUtil
