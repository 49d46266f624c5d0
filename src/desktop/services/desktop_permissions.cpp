/*
 * Answers the permission calls of the native bridge from a table of fixed answers. A check only
 * reads the table, while a request may turn GrantedWhenAsked into Granted and then sends a single
 * line back to the game.
 */
#include "desktop/services/desktop_permissions.h"

#include "engine/base/engine_log.h"
#include "platform/orvo.h"

namespace kavrix {

DesktopPermissions::DesktopPermissions(NativeClasses& classes) {
    classes.Sdk("core.common.PermissionManager")
        .AddObject("Instance")
        .Add("CheckPermission", [this](std::string name) { return AnswerFor(name) == PermissionAnswer::Granted; })
        .Add("RequestPermission", [this](std::string name) { Request({name}); })
        .Add("RequestPermissions", [this](TextList names) { Request(names); })
        .Add("OpenPermissionSetting", [this] { OpenSettingsPage(); });
}

PermissionAnswer DesktopPermissions::AnswerFor(const std::string& permission) const {
    const auto found = _answers.find(permission);
    // A permission that is not in the table counts as refused for good.
    return found == _answers.end() ? PermissionAnswer::RefusedForGood : found->second;
}

// One line answers the whole request: the least willing answer, with the permissions that got it.
void DesktopPermissions::Request(const TextList& permissions) {
    using enum PermissionAnswer;
    // The Granted entry is there from the start, so an empty request also has a last entry and is
    // answered as granted.
    std::map<PermissionAnswer, TextList> byAnswer{{Granted, {}}};
    for (const std::string& permission : permissions) {
        if (AnswerFor(permission) == GrantedWhenAsked) Set(permission, Granted);
        byAnswer[AnswerFor(permission)].push_back(permission);
    }
    // The map is ordered by the enum, so its last entry is the least willing. Read storage with an
    // unlisted permission gives "2" and names only the unlisted one.
    const auto& [answer, names] = *byAnswer.rbegin();
    SendSdkLine(Orvo::PERMISSIONMANARGER_AGENT, answer == Granted ? "1" : answer == Refused ? "0" : "2", names);
}

void DesktopPermissions::OpenSettingsPage() {
    ++_settingsPagesOpened;
    EngineLog::Warning("The desktop has no page for permission settings");
}

}  // namespace kavrix
