// The registry of cheat-code handlers: each class named in the list of cheat codes is made by name, kept under its
// lower-case word, and run by that word with its text arguments. The list is empty in this game, so the registry is the
// frame that a handler joins by adding its name and its described class.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/object.h"

namespace kavrix {

class ICheatCode : public Object {
public:
    // The word that runs it.
    virtual std::string name() const = 0;
    virtual std::string param() const { return {}; }
    virtual void Execute(const std::vector<std::string>& args) = 0;

    static void Describe(Type<ICheatCode>& type);
};

class CheatCodeFactory {
public:
    static int count();
    // Makes a handler for every cheat code; a name without a class is logged and passed over.
    static void AutoRegist();
    // Adds one handler. A second handler for the same word is refused with an error in the log.
    static void Register(std::shared_ptr<ICheatCode> handler);
    // Does nothing for a word without a handler.
    static void Execute(const std::string& cmd, const std::vector<std::string>& args);

    static void Describe(Type<CheatCodeFactory>& type);
};

}  // namespace kavrix
