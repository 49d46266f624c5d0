// The store and game centre of the other mobile platform (module 5 of the account SDK). Scripts are written for both
// platforms and may call it; here its operations have no effect.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ordered_map.h"
#include "platform/sdk/store_module.h"

namespace kavrix {

class IOSPlatform : public StoreModule<IOSPlatform> {
public:
    // Percent complete by achievement id.
    using Achievements = OrderedMap<std::string, double>;

    IOSPlatform();

    void StoreKitPluginInit() {}
    void DoPurchase(const std::string& /*designID*/) {}
    void DoPurchaseMultiChar(const std::string& /*designID*/, const std::string& /*serverID*/,
                             const std::string& /*characterID*/) {}
    void RequestVQOrderList() {}
    void RequestVQOrderListMultiChar(const std::string& /*serverID*/, const std::string& /*characterID*/) {}
    void GameCenterAuthenticate() {}
    void LoadAchievements() {}
    void SetAchievement(const std::string& /*achievementID*/, double /*percentComplete*/,
                        bool /*showCompletionBanner*/) {}
    void ShowGameCenter() {}
    void ResetAllAchievement() {}
    void Notify(const std::string& /*title*/, const std::string& /*msg*/, std::int64_t /*time*/) {}
    void CancelNotify(const std::string& /*title*/) {}
    void CancelAllNotify() {}

    const Achievements& GetAchievementDataList() const { return achievementDataList; }

    void MsgProcessVQOrderListCount(const SdkArgs& args);
    void MsgProcessLoadAchievements(const SdkArgs& args);

    static void Describe(Type<IOSPlatform>& type);

    dEventProcess doEventGameCenterAuthenticateSucceeded{this, "doEventGameCenterAuthenticateSucceeded"};
    dEventProcess doEventGameCenterAuthenticateFailed{this, "doEventGameCenterAuthenticateFailed"};
    dEventProcess doEventLoadAchievementsDone{this, "doEventLoadAchievementsDone"};

private:
    Achievements achievementDataList;
};

}  // namespace kavrix
