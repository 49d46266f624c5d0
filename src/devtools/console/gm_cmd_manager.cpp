/*
 * Keeps the registered commands in one table and the current matches in another, and both share
 * the same command objects. CollectMatchCommand empties the second table and refills it from the
 * first through AddToMatchDatas, trying shorter and shorter beginnings of the input. The match
 * queries read only the second table, so they reflect the last collection until it is reset.
 */
#include "devtools/console/gm_cmd_manager.h"

#include <stdexcept>

#include "core/text/vq_string.h"
#include "devtools/console/longest_prefix.h"
#include "engine/reflect/type.h"

namespace kavrix {

GMCmdManager& GMCmdManager::Instance() { return PerRun<GMCmdManager>(); }

void GMCmdManager::Reset() {
    _cmdDatas.clear();
    _matchDatas.clear();
}

void GMCmdManager::AddGMCommand(int level, const std::string& cmd, const std::string& info) {
    if (!_cmdDatas.contains(cmd)) _cmdDatas.emplace(cmd, std::make_shared<GMCommand>(level, cmd, info));
}

void GMCmdManager::AddToMatchDatas(const std::shared_ptr<GMCommand>& cmd) {
    if (!cmd) throw std::invalid_argument("no GM command");
    // A duplicate leaves the table as it was, and the failed insertion is what raises the error.
    if (!_matchDatas.emplace(cmd->command, cmd).second) {
        throw std::invalid_argument("the GM command " + cmd->command + " is already matched");
    }
}

void GMCmdManager::CollectMatchCommand(const std::string& cmd) {
    // Needed before the search: a leftover match would make the first prefix count as a hit, and
    // adding it again would throw.
    _matchDatas.clear();
    // With "addgold" and "addexp" registered, "addx" finds nothing, then "add" finds both and
    // gives 3. An empty input tries no prefix and leaves no matches.
    const std::size_t matched = CollectByLongestPrefix(cmd, [this](std::string_view prefix) {
        for (const auto& [word, command] : _cmdDatas) {
            if (VQString::CustomStartsWith(word, prefix)) AddToMatchDatas(command);
        }
        return !_matchDatas.empty();
    });
    if (matched > 0) _maxMatch = static_cast<int>(matched);
}

void GMCommand::Describe(Type<GMCommand>& type) {
    type.Constructor<int, std::string, std::string>()
        .Field("level", &GMCommand::level, Script)
        .Field("command", &GMCommand::command, Script)
        .Field("info", &GMCommand::info, Script);
}

void GMCmdManager::Describe(Type<GMCmdManager>& type) {
    type.Constructor<>()
        .StaticProperty("Instance", &Instance)
        .Method("Reset", &GMCmdManager::Reset)
        .Method("AddGMCommand", &GMCmdManager::AddGMCommand)
        .Method("AddToMatchDatas", &GMCmdManager::AddToMatchDatas)
        .Method("GetMatchDataNum", &GMCmdManager::GetMatchDataNum)
        .Method("ResetMatchData", &GMCmdManager::ResetMatchData)
        .Method("GetMatchDatas", &GMCmdManager::GetMatchDatas)
        .Method("GetMaxMatch", &GMCmdManager::GetMaxMatch)
        .Method("CheckMatchCommand", &GMCmdManager::CheckMatchCommand)
        .Method("CollectMatchCommand", &GMCmdManager::CollectMatchCommand);
}

}  // namespace kavrix
