// What the developers' tools ask of the game logic: a quick login, GM command lines for the server, the debug commands
// that the scripts register for themselves, and the skill editor's toggle. The scripts see these as members of
// BaseProcLua.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"

namespace kavrix {

class BaseProcLua;

class DeveloperServices {
public:
    // Host, port and account to the process's login functions. A port that is no integer throws before any call.
    static void TryLogin(const BaseProcLua& process, const std::vector<std::string>& args);
    // The whole line to the "SendStrCommand" of the process's module.
    static void SendStrCommand(const BaseProcLua& process, const std::string& inputstring);
    // Offers a typed line to "ZvkDebugCommand.Call"; false when the scripts did not take it.
    static bool CallZvkDebugCommand(const std::string& inputString);
    // Nothing is registered unless both lists are given and have the same length. A later comment replaces one.
    static void RegisterZvkDebugCommand(const std::vector<std::string>* commands,
                                        const std::vector<std::string>* comments);
    // Command to comment, in the order of first registration.
    static const OrderedMap<std::string, std::string>& ZvkDebugCommand();
    // Creates the skill editor on the system layer, or hides or shows it; the default layer is hidden while it shows.
    static void OpenPerformanceEditor();
};

}  // namespace kavrix
