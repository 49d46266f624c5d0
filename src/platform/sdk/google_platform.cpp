/*
 * Joins the game to the native Google store class in both directions. Requests go out as calls by
 * method name and return nothing here; results come back later as numbered messages, which the
 * table built in the constructor leads to event slots or to methods. The flag isSupplied links the
 * two sides: InitGoogleIAB() does nothing while it is set, and a key mismatch clears it.
 */
#include "platform/sdk/google_platform.h"

#include "engine/base/engine_log.h"
#include "platform/sdk/sdk_module_binding.h"

namespace kavrix {

GooglePlatform::GooglePlatform() : StoreModule("GooglePlatform") {
    // The first text of an entry is the message number from the SDK's line, so "2@@@3" ends in
    // doEventUserCanceled. Entries with Calls() lead to a method because they do more than fire a
    // slot. The table is filled in the constructor's body, when the slots it refers to have been
    // constructed.
    mMsgProcesses = {
        {"1", "GOOGLE_PLATFORM_INIT_FINISHED_MSG", "MsgProcessInitFinished",
         Calls(&GooglePlatform::MsgProcessInitFinished)},
        {"2", "GOOGLE_PLATFORM_PURCHASE_FINISHED_MSG", "MsgProcessPurchaseFinished", Fires(doEventPurchaseSucceeded)},
        {"3", "GOOGLE_PLATFORM_CANCEL_PURCHASE_MSG", "MsgProcessCancelPurchase", Fires(doEventUserCanceled)},
        {"4", "GOOGLE_PLATFORM_PURCHASE_FAIL_MSG", "MsgProcessPurchaseFail", FiresAfterCode(doEventPurchaseFailed)},
        {"5", "GOOGLE_PLATFORM_GOOGLE_PLAY_SERVICE_NOT_SUPPORTED_MSG", "MsgProcessDeviceNotSupportGooglePlayService",
         Fires(doEventDeviceNotSupportGooglePlayService)},
        {"6", "GOOGLE_PLATFORM_MISS_GOOGLE_ACCOUNT_MSG", "MsgProcessMissGoogleAccount",
         Fires(doEventMissGoogleAccount)},
        {"7", "GOOGLE_PLATFORM_GOOGLE_RSA_KEY_NOT_MATCH", "MsgProcessRSAKeyNotMatch",
         Calls(&GooglePlatform::MsgProcessRSAKeyNotMatch)},
        {"8", "GOOGLE_PLATFORM_CHARACTER_NOT_EXIST_MSG", "MsgProcessCharacterNotExist",
         Fires(doEventCharacterNotExist)},
        {"9", "GOOGLE_PLATFORM_VERIFY_FAIL_MSG", "MsgProcessVerifyFail", FiresAfterCode(doEventVerifyFail)},
        {"10", "GOOGLE_PLATFORM_SEND_VQ_ORDER_LIST", "MsgProcessVQOrderListCount",
         Calls(&GooglePlatform::MsgProcessVQOrderListCount)},
        {"11", "GOOGLE_PLATFORM_GOOGLE_PLAY_API_INIT_RESULT_MSG", "MsgProcessGooglePlayApiInitResult",
         FiresByResult(doEventGooglePlayApiConnected, doEventGooglePlayApiConnectionSuspended)},
    };
}

void GooglePlatform::MsgProcessRSAKeyNotMatch(const SdkArgs&) {
    EngineLog::Error("Google RSA Key is not match between server and client.");
    // Cleared before the event fires, so that a handler can call InitGoogleIAB() with another key
    // at once; with the flag still set that call would do nothing.
    isSupplied = false;
    doEventRSAKeyNotMatch.Fire();
}

void GooglePlatform::MsgProcessVQOrderListCount(const SdkArgs& args) {
    // An empty slot is warned of whatever the count.
    if (NumberArgument(args, 0) > 0 || !doEventRequestGold) doEventRequestGold.Fire();
}

void GooglePlatform::InitGoogleIAB(const std::string& publicKey) {
    // The flag is only read here, not set, so two calls made before it is set both reach the SDK.
    if (!isSupplied) GetGoogleClass().Call("InitGoogleIAB", publicKey);
}

// Returning says nothing about the purchase. Its outcome arrives as a message, such as 2 for
// success, 3 for a cancel by the user or 4 for a failure, so the slots should be filled before
// this is called.
void GooglePlatform::DoPurchase(const std::string& designID) { GetGoogleClass().Call("DoPurchase", designID); }

void GooglePlatform::DoPurchaseMultiChar(const std::string& designID, const std::string& serverID,
                                         const std::string& characterID) {
    GetGoogleClass().Call("DoPurchaseMultiChar", designID, serverID, characterID);
}

// BrevantPlatform::RequestVQOrderList() ends here too, so a change affects both modules.
void GooglePlatform::RequestVQOrderList() { GetGoogleClass().Call("RequestVQOrderList"); }

void GooglePlatform::RequestVQOrderListMultiChar(const std::string& serverID, const std::string& characterID) {
    GetGoogleClass().Call("RequestVQOrderListMultiChar", serverID, characterID);
}

void GooglePlatform::ConsumeAllForTest() { GetGoogleClass().Call("ConsumeAllForTest"); }

void GooglePlatform::InitGooglePlayApi() { GetGoogleClass().Call("InitGooglePlayApi"); }

// The native method is found by this text, which the compiler cannot check; its spelling has to be
// that of the native class. The same holds for the other calls here.
void GooglePlatform::ShowArchievemet() { GetGoogleClass().Call("ShowArchievemet"); }

void GooglePlatform::UnlockAchievement(const std::string& achievementId, bool showsCompletionNotification) {
    GetGoogleClass().Call("UnlockAchievement", achievementId, showsCompletionNotification);
}

void GooglePlatform::IncrementAchievements(const std::string& achievementId, int steps) {
    GetGoogleClass().Call("IncrementAchievements", achievementId, steps);
}

// The time is handed on as it is, with no conversion of unit or origin, so the caller must give it
// in the form the native method takes.
void GooglePlatform::Notify(const std::string& iconName, int notifyID, const std::string& title, const std::string& msg,
                            std::int64_t time) {
    GetGoogleClass().Call("Notify", iconName, notifyID, title, msg, time);
}

void GooglePlatform::NotifyWithImage(const std::string& iconName, int notifyID, const std::string& title,
                                     const std::string& msg, std::int64_t time, const Bytes& imageData) {
    // Too large an image drops the whole notification, silently and without falling back to one
    // that has only text. An image of exactly the limit still goes through.
    if (imageData.size() > kLargestNotificationImage) return;
    GetGoogleClass().Call("NotifyWithImage", iconName, notifyID, title, msg, time, imageData);
}

void GooglePlatform::NotifyWithURL(const std::string& iconName, int notifyID, const std::string& title,
                                   const std::string& msg, std::int64_t time, const std::string& url) {
    GetGoogleClass().Call("NotifyWithURL", iconName, notifyID, title, msg, time, url);
}

// Works by number, so a caller that wants to withdraw a single notification has to remember the
// notifyID it chose.
void GooglePlatform::CancelNotify(int notifyID) { GetGoogleClass().Call("CancelNotify", notifyID); }

void GooglePlatform::CancelAllNotify() { GetGoogleClass().Call("CancelAllNotify"); }

// Scripts see these methods under the quoted names, so renaming a C++ method leaves scripts
// working as long as its text stays. A new request method is out of their reach until it is added
// here.
void GooglePlatform::Describe(Type<GooglePlatform>& type) {
    DescribeSdkModule<13>(type)
        .Method("IsSupplied", [](GooglePlatform& store) { return store.IsSupplied(); })
        .Method("InitGoogleIAB", &GooglePlatform::InitGoogleIAB)
        .Method("DoPurchase", &GooglePlatform::DoPurchase)
        .Method("DoPurchaseMultiChar", &GooglePlatform::DoPurchaseMultiChar)
        .Method("RequestVQOrderList", &GooglePlatform::RequestVQOrderList)
        .Method("RequestVQOrderListMultiChar", &GooglePlatform::RequestVQOrderListMultiChar)
        .Method("ConsumeAllForTest", &GooglePlatform::ConsumeAllForTest)
        .Method("InitGooglePlayApi", &GooglePlatform::InitGooglePlayApi)
        .Method("ShowArchievemet", &GooglePlatform::ShowArchievemet)
        .Method("UnlockAchievement", &GooglePlatform::UnlockAchievement)
        .Method("IncrementAchievements", &GooglePlatform::IncrementAchievements)
        .Method("Notify", &GooglePlatform::Notify)
        .Method("NotifyWithImage", &GooglePlatform::NotifyWithImage)
        .Method("NotifyWithURL", &GooglePlatform::NotifyWithURL)
        .Method("CancelNotify", &GooglePlatform::CancelNotify)
        .Method("CancelAllNotify", &GooglePlatform::CancelAllNotify);
}

}  // namespace kavrix
