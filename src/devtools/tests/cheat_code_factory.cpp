/*
 * Keeps the handlers in a map that belongs to the run, keyed by lower-cased word. AutoRegist turns
 * class names into handlers and hands each to Register, and Execute finds one again by its word.
 * Both lower-case the word first, so its spelling in capitals makes no difference.
 */
#include "devtools/tests/cheat_code_factory.h"

#include <array>

#include "core/vq_debug.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// The names of the handler classes, one for each cheat code.
constexpr std::array<const char*, 0> ECheatCode{};

struct Registry {
    std::map<std::string, std::shared_ptr<ICheatCode>> s_commands;
};

auto& Commands() { return PerRun<Registry>().s_commands; }

}  // namespace

int CheatCodeFactory::count() { return static_cast<int>(Commands().size()); }

void CheatCodeFactory::AutoRegist() {
    for (const char* name : ECheatCode) {
        const ClassInfo* type = FindClass(name);
        std::shared_ptr<ICheatCode> handler;
        // An unknown class and a class that is no ICheatCode both leave the handler null, so the
        // one check below covers the two.
        if (type) handler = std::dynamic_pointer_cast<ICheatCode>(std::shared_ptr<Object>(type->Create()));
        if (!handler) {
            VQDebug::LogErrorFormat("CheatCodeFactory.Register: not found class {0}", name);
            continue;
        }
        Register(std::move(handler));
    }
}

void CheatCodeFactory::Register(std::shared_ptr<ICheatCode> handler) {
    // The word is read before the handler is moved away. The map keeps the first entry: after
    // "Gold", a handler named "GOLD" gives the same key "gold" and is dropped.
    const std::string word = ToLower(handler->name());
    if (!Commands().emplace(word, std::move(handler)).second) {
        VQDebug::LogErrorFormat("CheatCodeFactory.Register: {0} has a handler already", word);
    }
}

void CheatCodeFactory::Execute(const std::string& cmd, const std::vector<std::string>& args) {
    const auto found = Commands().find(ToLower(cmd));
    if (found != Commands().end()) found->second->Execute(args);
}

void ICheatCode::Describe(Type<ICheatCode>& type) {
    type.Property("name", &ICheatCode::name)
        .Property("param", &ICheatCode::param)
        .Method("Execute", &ICheatCode::Execute);
}

void CheatCodeFactory::Describe(Type<CheatCodeFactory>& type) {
    type.StaticProperty("count", &count).Static("AutoRegist", &AutoRegist).Static("Execute", &Execute);
}

}  // namespace kavrix
