// The game server's administrator commands, which the scripts register and the console completes and forwards. One
// table for the run; the console shows the matches that the last collection found and sends only a command among them.
#pragma once

#include <memory>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/reflect/object.h"

namespace kavrix {

class GMCommand final : public Object {
public:
    GMCommand(int level, std::string command, std::string info)
        : level(level), command(std::move(command)), info(std::move(info)) {}

    int level;  // the server reads it; the client only keeps it
    std::string command;
    std::string info;

    static void Describe(Type<GMCommand>& type);
};

class GMCmdManager final : public Object {
public:
    using Commands = OrderedMap<std::string, std::shared_ptr<GMCommand>>;

    static GMCmdManager& Instance();

    void Reset();
    // The first registration of a command stays.
    void AddGMCommand(int level, const std::string& cmd, const std::string& info);

    // Throws for a command that is already among the matches.
    void AddToMatchDatas(const std::shared_ptr<GMCommand>& cmd);
    int GetMatchDataNum() const { return static_cast<int>(_matchDatas.size()); }
    void ResetMatchData() { _matchDatas.clear(); }
    const Commands& GetMatchDatas() const { return _matchDatas; }
    // The length of the prefix that made the matches; 0 without matches.
    int GetMaxMatch() const { return _matchDatas.empty() ? 0 : _maxMatch; }
    // Whether the last collection listed exactly this command.
    bool CheckMatchCommand(const std::string& cmd) const { return _matchDatas.contains(cmd); }
    // The commands that agree with the longest prefix of `cmd` that any command agrees with.
    void CollectMatchCommand(const std::string& cmd);

    static void Describe(Type<GMCmdManager>& type);

private:
    Commands _cmdDatas;
    Commands _matchDatas;
    int _maxMatch = 0;
};

}  // namespace kavrix
