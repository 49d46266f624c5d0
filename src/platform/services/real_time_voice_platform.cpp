#include "platform/services/real_time_voice_platform.h"

#include <nlohmann/json.hpp>

#include "engine/base/engine_log.h"
#include "engine/base/text.h"
#include "platform/json_data.h"
#include "platform/sdk/login_mgr.h"

namespace kavrix {
namespace {

struct ProfileText {
    const char* tag;
    std::string HostInfo::*field;
    int limit = RealTimeVoicePlatform::Length_Normal;
};

constexpr ProfileText kProfileTexts[] = {
    {"height", &HostInfo::height},
    {"weight", &HostInfo::weight},
    {"measurements", &HostInfo::measurements},
    {"like", &HostInfo::like},
    {"area", &HostInfo::area},
    {"loverType", &HostInfo::loverType},
    {"signature", &HostInfo::signature, RealTimeVoicePlatform::Length_Signature},
};

void CutInfoLength(HostInfo& info) {
    for (const ProfileText& text : kProfileTexts) info.*text.field = Utf16Substring(info.*text.field, 0, text.limit);
}

HostInfo ReadProfile(const std::string& hostID, int version, std::string_view information, std::string_view pictures) {
    HostInfo info{.version = version};
    if (const JsonData texts = JsonData::Parse(information); texts.Count() > 0) {
        for (const ProfileText& text : kProfileTexts) info.*text.field = texts[text.tag].AsText();
    }
    for (const JsonData& key : JsonData::Parse(pictures).Elements()) {
        EngineLog::Info("orvo:" + key.AsText());
        info.photoList.push_back(hostID + "/" + key.AsText());
    }
    return info;
}

}  // namespace

RealTimeVoicePlatform::RealTimeVoicePlatform() : SdkModule("RealTimeVoicePlatform") {
    mMsgProcesses = {
        {"1", "REAL_TIME_VOICE_PLATFORM_SEND_HOST_INFO", "MsgProcessSendHostInfo",
         Calls(&RealTimeVoicePlatform::MsgProcessSendHostInfo)},
        {"2", "REAL_TIME_VOICE_PLATFORM_SYNC_ALL_HOST_INFO", "MsgProcessSyncAllHostInfo",
         Calls(&RealTimeVoicePlatform::MsgProcessSyncAllHostInfo)},
        {"3", "REAL_TIME_VOICE_PLATFORM_COMMIT_INFO_RESULT", "MsgProcessCommitInfoResult",
         Calls(&RealTimeVoicePlatform::MsgProcessCommitInfoResult)},
        {"4", "REAL_TIME_VOICE_PLATFORM_DELETE_RECENT_IMAGE_RESULT", "MsgProcessDeleteRecentImageResult",
         Calls(&RealTimeVoicePlatform::MsgProcessDeleteRecentImageResult)},
    };
}

const HostInfo* RealTimeVoicePlatform::Find(const std::string& hostID) const {
    const auto found = _allHostInfo.find(hostID);
    return found == _allHostInfo.end() ? nullptr : &found->second;
}

std::optional<HostInfo> RealTimeVoicePlatform::GetHostInfo(const std::string& hostID) {
    if (!CheckHostInfo(hostID)) return std::nullopt;
    return _allHostInfo.at(hostID);
}

bool RealTimeVoicePlatform::CheckHostInfo(const std::string& hostID) {
    GetRealTimeVoiceClass().Call("CheckHostInfo", hostID);
    return _allHostInfo.contains(hostID);
}

void RealTimeVoicePlatform::SyncAllHostInfo() { GetRealTimeVoiceClass().Call("SyncAllHostInfo"); }

void RealTimeVoicePlatform::SetHostInfo(const std::string& hostID, HostInfo info) {
    if (!_allHostInfo.contains(hostID)) return;
    CutInfoLength(info);
    _allHostInfo[hostID] = std::move(info);
}

void RealTimeVoicePlatform::SetHostInfo(const std::string& hostID, const std::string& height, const std::string& weight,
                                        const std::string& measurements, const std::string& like,
                                        const std::string& area, const std::string& loverType,
                                        const std::string& signature) {
    const HostInfo* old = Find(hostID);
    if (!old) return;
    SetHostInfo(hostID, {height, weight, measurements, like, area, loverType, signature, old->version, old->photoList});
}

void RealTimeVoicePlatform::CommitHostInfo(const std::string& hostID) {
    const HostInfo* info = Find(hostID);
    if (!info) return;
    nlohmann::ordered_json texts;
    for (const ProfileText& text : kProfileTexts) texts[text.tag] = info->*text.field;
    GetRealTimeVoiceClass().Call("CommitHostInfo", hostID, JsonData(std::move(texts)).ToJson());
}

TextList RealTimeVoicePlatform::GetRecentImageURLList(const std::string& hostID) const {
    const HostInfo* info = Find(hostID);
    if (!info) return {};
    // The folder's address ends in a slash as well; the service expects both.
    const std::string folder = LoginMgr::GetDSSDownloadURL().value_or("") + "/";
    TextList addresses;
    for (const std::string& key : info->photoList) addresses.push_back(folder + key);
    return addresses;
}

void RealTimeVoicePlatform::DeleteRecentImage(const std::string& hostID, int index) {
    const HostInfo* info = Find(hostID);
    if (info && index >= 0 && index < std::ssize(info->photoList)) DeleteRecentImage(info->photoList[index]);
}

void RealTimeVoicePlatform::DeleteRecentImage(const std::string& downloadKey) {
    GetRealTimeVoiceClass().Call("DeleteRecentImage", downloadKey);
}

void RealTimeVoicePlatform::MsgProcessSendHostInfo(const SdkArgs& args) {
    const std::string& hostID = TextArgument(args, 0);
    const int version = NumberArgument(args, 1);
    const HostInfo* known = Find(hostID);
    if (version == 0) {
        _allHostInfo.insert_or_assign(hostID, HostInfo());
    } else if (!known || known->version != version) {
        _allHostInfo.insert_or_assign(hostID,
                                      ReadProfile(hostID, version, TextArgument(args, 2), TextArgument(args, 3)));
    }
    doEventHostInfoUpdated.FireIfSet();
}

void RealTimeVoicePlatform::MsgProcessSyncAllHostInfo(const SdkArgs& args) {
    const auto hosts = JsonData::Parse(TextArgument(args, 0)).Members();
    _allHostInfo.clear();
    for (const auto& [hostID, host] : hosts) {
        _allHostInfo.insert_or_assign(hostID, ReadProfile(hostID, host["version"].AsInt(), host["information"].AsText(),
                                                          host["recentImage"].AsText()));
    }
    doEventSyncAllHostInfoDone.FireIfSet();
}

void RealTimeVoicePlatform::MsgProcessCommitInfoResult(const SdkArgs& args) {
    (NumberArgument(args, 0) == 1 ? doEventCommitInfoSuccess : doEventCommitInfoFail).FireIfSet();
}

void RealTimeVoicePlatform::MsgProcessDeleteRecentImageResult(const SdkArgs& args) {
    (NumberArgument(args, 0) == 1 ? doEventDeleteRecentImageSuccess : doEventDeleteRecentImageFail).FireIfSet();
}

}  // namespace kavrix
