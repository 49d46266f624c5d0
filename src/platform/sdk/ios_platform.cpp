#include "platform/sdk/ios_platform.h"

#include "engine/base/numbers.h"
#include "platform/json_data.h"
#include "platform/sdk/sdk_module_binding.h"

namespace kavrix {

IOSPlatform::IOSPlatform() : StoreModule("IOSPlatform") {
    mMsgProcesses = {
        {"1", "IOS_PLATFORM_INIT_FINISHED_MSG", "MsgProcessInitFinished", Calls(&IOSPlatform::MsgProcessInitFinished)},
        {"2", "IOS_PLATFORM_PURCHASE_FINISHED_MSG", "MsgProcessPurchaseFinished", Fires(doEventPurchaseSucceeded)},
        {"3", "IOS_PLATFORM_CANCEL_PURCHASE_MSG", "MsgProcessCancelPurchase", Fires(doEventUserCanceled)},
        {"4", "IOS_PLATFORM_PURCHASE_FAIL_MSG", "MsgProcessPurchaseFail", FiresAfterCode(doEventPurchaseFailed)},
        {"8", "IOS_PLATFORM_CHARACTER_NOT_EXIST_MSG", "MsgProcessCharacterNotExist", Fires(doEventCharacterNotExist)},
        {"9", "IOS_PLATFORM_VERIFY_FAIL_MSG", "MsgProcessVerifyFail", FiresAfterCode(doEventVerifyFail)},
        {"10", "IOS_PLATFORM_SEND_VQ_ORDER_LIST", "MsgProcessVQOrderListCount",
         Calls(&IOSPlatform::MsgProcessVQOrderListCount)},
        {"11", "IOS_PLATFORM_GAME_CENTER_AUTHENTICATE_RESULT_MSG", "MsgProcessGameCenterAuthenticateRsult",
         FiresByResult(doEventGameCenterAuthenticateSucceeded, doEventGameCenterAuthenticateFailed)},
        {"12", "IOS_PLATFORM_LOAD_ACHIEVEMENTS_MSG", "MsgProcessLoadAchievements",
         Calls(&IOSPlatform::MsgProcessLoadAchievements)},
    };
}

void IOSPlatform::MsgProcessVQOrderListCount(const SdkArgs& args) {
    if (NumberArgument(args, 0) > 0) doEventRequestGold.Fire();
}

void IOSPlatform::MsgProcessLoadAchievements(const SdkArgs& args) {
    const auto achievements = JsonData::Parse(TextArgument(args, 0)).Members();
    achievementDataList.clear();
    for (const auto& [id, value] : achievements) {
        const auto percent = ParseDouble(value.ToString());
        if (!percent) throw std::runtime_error("the progress of an achievement is not a number");
        achievementDataList[id] = *percent;
    }
    doEventLoadAchievementsDone.Fire();
}

void IOSPlatform::Describe(Type<IOSPlatform>& type) {
    DescribeSdkModule<11>(type)
        .Method("IsSupplied", [](IOSPlatform& store) { return store.IsSupplied(); })
        .Method("StoreKitPluginInit", &IOSPlatform::StoreKitPluginInit)
        .Method("DoPurchase", &IOSPlatform::DoPurchase)
        .Method("DoPurchaseMultiChar", &IOSPlatform::DoPurchaseMultiChar)
        .Method("RequestVQOrderList", &IOSPlatform::RequestVQOrderList)
        .Method("RequestVQOrderListMultiChar", &IOSPlatform::RequestVQOrderListMultiChar)
        .Method("GameCenterAuthenticate", &IOSPlatform::GameCenterAuthenticate)
        .Method("LoadAchievements", &IOSPlatform::LoadAchievements)
        .Method("SetAchievement", &IOSPlatform::SetAchievement)
        .Method("ShowGameCenter", &IOSPlatform::ShowGameCenter)
        .Method("ResetAllAchievement", &IOSPlatform::ResetAllAchievement)
        .Method("Notify", &IOSPlatform::Notify)
        .Method("CancelNotify", &IOSPlatform::CancelNotify)
        .Method("CancelAllNotify", &IOSPlatform::CancelAllNotify)
        .Method("GetAchievementDataList", &IOSPlatform::GetAchievementDataList);
}

}  // namespace kavrix
