// The device's store, achievements and local notifications (module 2 of the account SDK). No call waits; each answer
// fires a slot.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/bytes.h"
#include "platform/sdk/store_module.h"

namespace kavrix {

class GooglePlatform : public StoreModule<GooglePlatform> {
public:
    static constexpr std::size_t kLargestNotificationImage = 2 << 20;

    GooglePlatform();

    // Does nothing once the store can sell.
    void InitGoogleIAB(const std::string& publicKey);
    void DoPurchase(const std::string& designID);
    void DoPurchaseMultiChar(const std::string& designID, const std::string& serverID, const std::string& characterID);
    void RequestVQOrderList();
    void RequestVQOrderListMultiChar(const std::string& serverID, const std::string& characterID);
    void ConsumeAllForTest();

    void InitGooglePlayApi();
    void ShowArchievemet();
    void UnlockAchievement(const std::string& achievementId, bool showsCompletionNotification);
    void IncrementAchievements(const std::string& achievementId, int steps);

    // `time` is in milliseconds since 1970-01-01 UTC. A notification whose picture is too large is dropped.
    void Notify(const std::string& iconName, int notifyID, const std::string& title, const std::string& msg,
                std::int64_t time);
    void NotifyWithImage(const std::string& iconName, int notifyID, const std::string& title, const std::string& msg,
                         std::int64_t time, const Bytes& imageData);
    void NotifyWithURL(const std::string& iconName, int notifyID, const std::string& title, const std::string& msg,
                       std::int64_t time, const std::string& url);
    void CancelNotify(int notifyID);
    void CancelAllNotify();

    void MsgProcessRSAKeyNotMatch(const SdkArgs& args);
    void MsgProcessVQOrderListCount(const SdkArgs& args);

    static NativeHandle GetGoogleClass() { return SdkClass("platform.GooglePlatform"); }
    static void Describe(Type<GooglePlatform>& type);

    dEventProcess doEventDeviceNotSupportGooglePlayService{this, "doEventDeviceNotSupportGooglePlayService"};
    dEventProcess doEventMissGoogleAccount{this, "doEventMissGoogleAccount"};
    dEventProcess doEventRSAKeyNotMatch{this, "doEventRSAKeyNotMatch"};
    dEventProcess doEventGooglePlayApiConnected{this, "doEventGooglePlayApiConnected"};
    dEventProcess doEventGooglePlayApiConnectionSuspended{this, "doEventGooglePlayApiConnectionSuspended"};
};

}  // namespace kavrix
