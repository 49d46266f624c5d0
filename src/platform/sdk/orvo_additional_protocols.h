// The numbered requests that the game composes itself for the account service, and the table that leads each reply to
// its action.
#pragma once

#include <functional>

#include "platform/sdk/sdk_args.h"

namespace kavrix {

class TypeRegistry;

// A reply's number is the request's plus one; for the e-mail requests it is the request's times ten plus one.
enum class eNetCmd_Extended {
    BillingActionV2 = 67,
    BillingActionV2_reply = 68,
    VQWEB_BILLING_GETTOKEN = 86,
    VQWEB_BILLING_GETTOKEN_REPLY = 87,
    RequestTelephoneVerifyStatus = 88,
    RequestTelephoneVerifyStatus_reply = 89,
    RequestTelephoneBindAction = 90,
    RequestTelephoneBindAction_reply = 91,
    RequestTelephonePassAction = 92,
    RequestTelephonePassAction_reply = 93,
    RequestPlayerInfos = 98,
    RequestPlayerInfos_reply = 99,
    RequestMobileMailAccount = 80,
    RequestMobileMailAccount_reply = 801,
    RequestMobileMailAccountbySns = 81,
    RequestMobileMailAccountbySns_reply = 811,
    LoginByMobileMailAccount = 82,
    LoginByMobileMailAccount_reply = 821,
    ForgotMobileMailAccount = 83,
    ForgotMobileMailAccount_reply = 831,
    ModifyMobileMailAccountPassword = 84,
    ModifyMobileMailAccountPassword_reply = 841,
};

// How the SDK numbers the kinds of reply for itself.
enum class eSubjectKind_Extended {
    BillingActionV2Reply = 101,
    RequestTelephoneVerifyStatusReply,
    RequestTelephoneBindActionReply,
    RequestTelephonePassActionReply,
    RequestMobileMailAccountReply,
    LoginByMobileMailAccountReply,
    ForgotMobileMailAccountReply,
    ModifyMobileMailAccountPasswordReply,
};

class OrvoAdditionalProtocols {
public:
    // The first argument is the reply as JSON.
    using ReplyAction = std::function<void(const SdkArgs&)>;

    // An action stays until another takes its place.
    static void OnReplyRegister(eNetCmd_Extended cmd, ReplyAction action);
    static void ReplyDispatcher(int cmd_reply, const SdkArgs& args);

    static void RegisterCommands(TypeRegistry& types);
};

}  // namespace kavrix
