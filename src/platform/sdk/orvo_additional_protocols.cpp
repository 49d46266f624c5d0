#include "platform/sdk/orvo_additional_protocols.h"

#include <map>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

using ReplyAction = OrvoAdditionalProtocols::ReplyAction;

struct ReplyTable {
    std::map<eNetCmd_Extended, ReplyAction> replyAction;
};

const ScriptRef* ScriptOf(const ReplyAction& action) { return TypeOf<ReplyAction>().function->script(&action); }

// Only script functions and plain functions have an identity.
bool IsSame(const ReplyAction& a, const ReplyAction& b) {
    if (ScriptOf(a) && ScriptOf(b)) return *ScriptOf(a) == *ScriptOf(b);
    using Plain = void (*)(const SdkArgs&);
    return a.target<Plain>() && b.target<Plain>() && *a.target<Plain>() == *b.target<Plain>();
}

const char* Description(const ReplyAction& action) {
    if (!action) return "nothing";
    return ScriptOf(action) ? "script function" : "native function";
}

}  // namespace

void OrvoAdditionalProtocols::OnReplyRegister(eNetCmd_Extended cmd, ReplyAction action) {
    const auto [entry, isNew] = PerRun<ReplyTable>().replyAction.try_emplace(cmd);
    if (isNew) {
        EngineLog::Info(Format("Added new command {0}, action {1}", EnumName(cmd), Description(action)));
    } else if (!IsSame(entry->second, action)) {
        EngineLog::Info(Format("command {0}override action from {1} to {2}", EnumName(cmd), Description(entry->second),
                               Description(action)));
    }
    entry->second = std::move(action);
}

void OrvoAdditionalProtocols::ReplyDispatcher(int cmd_reply, const SdkArgs& args) {
    if (ClassOf<eNetCmd_Extended>().EnumName(cmd_reply).empty()) {
        return EngineLog::Error(Format("Reply command {0} is not defined in eNetCmd_Extended", cmd_reply));
    }
    const auto& table = PerRun<ReplyTable>().replyAction;
    const auto entry = table.find(static_cast<eNetCmd_Extended>(cmd_reply));
    // A copy runs, since an action may register its successor.
    if (const ReplyAction action = entry == table.end() ? nullptr : entry->second) return action(args);
    EngineLog::Error(
        Format("Reply command {0} is not registed any actions (Maybe not Additional protocal?)", cmd_reply));
    EngineLog::Error("If not additional protocal, please add Subject on OrvoCmdManager _construct!");
}

void OrvoAdditionalProtocols::RegisterCommands(TypeRegistry& types) {
    using enum eNetCmd_Extended;
    std::vector<Enumerator> members = {
        {"BillingActionV2", BillingActionV2},
        {"BillingActionV2_reply", BillingActionV2_reply},
        {"VQWEB_BILLING_GETTOKEN", VQWEB_BILLING_GETTOKEN},
        {"VQWEB_BILLING_GETTOKEN_REPLY", VQWEB_BILLING_GETTOKEN_REPLY},
        {"RequestTelephoneVerifyStatus", RequestTelephoneVerifyStatus},
        {"RequestTelephoneVerifyStatus_reply", RequestTelephoneVerifyStatus_reply},
        {"RequestTelephoneBindAction", RequestTelephoneBindAction},
        {"RequestTelephoneBindAction_reply", RequestTelephoneBindAction_reply},
        {"RequestTelephonePassAction", RequestTelephonePassAction},
        {"RequestTelephonePassAction_reply", RequestTelephonePassAction_reply},
        {"RequestPlayerInfos", RequestPlayerInfos},
        {"RequestPlayerInfos_reply", RequestPlayerInfos_reply},
        {"RequestMobileMailAccount", RequestMobileMailAccount},
        {"RequestMobileMailAccount_reply", RequestMobileMailAccount_reply},
        {"RequestMobileMailAccountbySns", RequestMobileMailAccountbySns},
        {"RequestMobileMailAccountbySns_reply", RequestMobileMailAccountbySns_reply},
        {"LoginByMobileMailAccount", LoginByMobileMailAccount},
        {"LoginByMobileMailAccount_reply", LoginByMobileMailAccount_reply},
        {"ForgotMobileMailAccount", ForgotMobileMailAccount},
        {"ForgotMobileMailAccount_reply", ForgotMobileMailAccount_reply},
        {"ModifyMobileMailAccountPassword", ModifyMobileMailAccountPassword},
        {"ModifyMobileMailAccountPassword_reply", ModifyMobileMailAccountPassword_reply},
    };
    types.AddEnum<eNetCmd_Extended>("OrvoSDK.Command.Extended.eNetCmd_Extended", std::move(members));
}

}  // namespace kavrix
