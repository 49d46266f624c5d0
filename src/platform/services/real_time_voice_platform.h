// The public profiles of the hosts of voice rooms (module 10 of the account SDK). A profile is known once the SDK has
// delivered it; operations on any other host do nothing. Empty slots are skipped without a warning.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/sdk/sdk_module.h"

namespace kavrix {

struct HostInfo {
    std::string height;
    std::string weight;
    std::string measurements;
    std::string like;
    std::string area;
    std::string loverType;
    std::string signature;
    int version = 0;
    TextList photoList;  // download keys: the host id, "/" and the image key

    bool operator==(const HostInfo&) const = default;
};

class RealTimeVoicePlatform : public SdkModule<RealTimeVoicePlatform, dEventProcess> {
public:
    static constexpr int Action_GetHostInfo = 1;
    static constexpr int Action_ModifyPersonalInfo = 2;
    // The limits of a profile's texts, in UTF-16 units.
    static constexpr int Length_Normal = 16;
    static constexpr int Length_Signature = 200;

    RealTimeVoicePlatform();

    // Both answer by what is known now, and ask the SDK for news of that host.
    std::optional<HostInfo> GetHostInfo(const std::string& hostID);
    bool CheckHostInfo(const std::string& hostID);
    void SyncAllHostInfo();

    // An edit is cut to the limits, and stays local until it is committed.
    void SetHostInfo(const std::string& hostID, HostInfo info);
    void SetHostInfo(const std::string& hostID, const std::string& height, const std::string& weight,
                     const std::string& measurements, const std::string& like, const std::string& area,
                     const std::string& loverType, const std::string& signature);
    void CommitHostInfo(const std::string& hostID);

    TextList GetRecentImageURLList(const std::string& hostID) const;
    void DeleteRecentImage(const std::string& hostID, int index);
    void DeleteRecentImage(const std::string& downloadKey);

    void MsgProcessSendHostInfo(const SdkArgs& args);
    void MsgProcessSyncAllHostInfo(const SdkArgs& args);
    void MsgProcessCommitInfoResult(const SdkArgs& args);
    void MsgProcessDeleteRecentImageResult(const SdkArgs& args);

    static NativeHandle GetRealTimeVoiceClass() { return SdkClass("platform.RealTimeVoicePlatform"); }

    dEventProcess doEventHostInfoUpdated{this, "doEventHostInfoUpdated"};
    dEventProcess doEventCommitInfoSuccess{this, "doEventCommitInfoSuccess"};
    dEventProcess doEventCommitInfoFail{this, "doEventCommitInfoFail"};
    dEventProcess doEventSyncAllHostInfoDone{this, "doEventSyncAllHostInfoDone"};
    dEventProcess doEventDeleteRecentImageSuccess{this, "doEventDeleteRecentImageSuccess"};
    dEventProcess doEventDeleteRecentImageFail{this, "doEventDeleteRecentImageFail"};

private:
    const HostInfo* Find(const std::string& hostID) const;

    std::map<std::string, HostInfo> _allHostInfo;
};

}  // namespace kavrix
