#include "platform/sdk/orvo_platform.h"

#include "core/vq_debug.h"
#include "platform/json_data.h"
#include "platform/sdk/sdk_module_binding.h"

namespace kavrix {
namespace {

// A result that did not come counts as a failure; one that is no number drops the line.
bool Uploaded(const SdkArgs& args) { return args && !args->empty() && NumberArgument(args, 0) == 1; }

}  // namespace

OrvoPlatform::OrvoPlatform() : SdkModule("OrvoPlatform") {
    mMsgProcesses = {
        {"0", "ORVO_PLATFORM_TEST_MSG", "MsgProcessTest", Fires(doMsgProcessDelegateTest)},
        {"1", "ORVO_PLATFORM_MSG_SUCCESS", "MsgProcessSuccess", Fires(doMsgProcessDelegateSuccess)},
        {"2", "ORVO_PLATFORM_MSG_ERROR", "MsgProcessError", Fires(doMsgProcessDelegateError)},
        {"3", "ORVO_PLATFORM_MSG_NET_ERROR", "MsgProcessNetError", Fires(doMsgProcessDelegateNetError)},
        {"4", "ORVO_PLATFORM_MSG_BIND_SUCCESS", "MsgProcessDelegateBindSuccess",
         Fires(doMsgProcessDelegateBindSuccess)},
        {"5", "ORVO_PLATFORM_MSG_MODIFY_SUCCESS", "MsgProcessDelegateModifySuccess",
         Fires(doMsgProcessDelegateModifySuccess)},
        {"9", "ORVO_PLATFORM_MSG_ADD_PROTOCOL", "MsgProcessAdditionalProtocol",
         Calls(&OrvoPlatform::MsgProcessAdditionalProtocol)},
        {"10", "ORVO_PLATFORM_MSG_CLEAR_USERINFO", "MsgProcessClearUserInfo", Fires(doMsgProcessDelegateClearUserInfo)},
        {"11", "ORVO_PLATFORM_MSG_VOICE_UPLOAD_SUCCESS", "MsgProcessVoiceUploadSuccess",
         Fires(doMsgProcessVoiceUploadSuccess)},
        {"12", "ORVO_PLATFORM_MSG_VOICE_PLAY_COMPLETE", "MsgProcessVoicePlayComplete",
         Fires(doMsgProcessVoicePlayComplete)},
        {"13", "ORVO_PLATFORM_MSG_VOICE_PLAY_ERROR", "MsgProcessVoicePlayError", Fires(doMsgProcessVoicePlayError)},
        {"14", "ORVO_PLATFORM_MSG_LOGIN_VIEW_CLOSE", "MsgProcessLoginViewClose", Fires(doMsgProcessLoginViewClose)},
        {"15", "ORVO_PLATFORM_MSG_USER_CANCEL_VOICE_PERMISSION", "MsgProcessUserCancelVoicePermission",
         Fires(doMsgProcessUserCancelVoicePermission)},
        {"16", "ORVO_PLATFORM_MSG_VOICE_PERMISSION_DENY", "MsgProcessVoicePermissionDeny",
         Fires(doMsgProcessVoicePermissionDeny)},
        {"17", "ORVO_PLATFORM_MSG_IMAGE_PERSONAL_UPLOAD_RESULT", "MsgProcessImagePersonalUploadResult",
         Calls(&OrvoPlatform::MsgProcessImagePersonalUploadResult)},
        {"18", "ORVO_PLATFORM_MSG_IMAGE_MESSAGE_UPLOAD_RESULT", "MsgProcessImageMessageUploadResult",
         Calls(&OrvoPlatform::MsgProcessImageMessageUploadResult)},
    };
}

void OrvoPlatform::DoMessageProcess(const std::string& msg, const SdkArgs& args) {
    VQDebug::Log("DoMessageProcess, " + msg);
    SdkModule::DoMessageProcess(msg, args);
}

void OrvoPlatform::MsgProcessAdditionalProtocol(const SdkArgs& args) {
    OrvoAdditionalProtocols::ReplyDispatcher(JsonData::Parse(TextArgument(args, 0))["reply"].AsInt(), args);
}

void OrvoPlatform::MsgProcessImagePersonalUploadResult(const SdkArgs& args) {
    if (!Uploaded(args)) return doMsgProcessImagePersonalUploadFail.Fire(args);
    doMsgProcessImagePersonalUploadSuccess.Fire(TextList{TextArgument(args, 1)});
}

void OrvoPlatform::MsgProcessImageMessageUploadResult(const SdkArgs& args) {
    if (!Uploaded(args)) return doMsgProcessImageMessageUploadFail.Fire(args);
    const std::string& largeKey = TextArgument(args, 1);
    const std::string& smallKey = TextArgument(args, 2);
    doMsgProcessImageMessageUploadSuccess.Fire(TextList{largeKey, smallKey});
}

void OrvoPlatform::RecordStart_SyncLock(int sec) { GetOrvoClass().Call("RecordStart_SyncLock", sec); }
void OrvoPlatform::RecordStart_SyncLock() { GetOrvoClass().Call("RecordStart_SyncLock"); }
void OrvoPlatform::RecordStop_SyncLock() { GetOrvoClass().Call("RecordStop_SyncLock"); }
void OrvoPlatform::RecordCancel_SyncLock() { GetOrvoClass().Call("RecordCancel_SyncLock"); }

void OrvoPlatform::DownloadAndPlayFile(const std::string& downloadKey) {
    GetOrvoClass().Call("DownloadAndPlayFile", downloadKey);
}

void OrvoPlatform::AdjustVolumeShowUI() { GetOrvoClass().Call("AdjustVolumeShowUI"); }
void OrvoPlatform::CloseVolumeUI() { VQDebug::Log("CloseVolumeUI, IOS Only."); }
int OrvoPlatform::GetMAXVolume() { return GetOrvoClass().Call<int>("GetMAXVolume"); }
int OrvoPlatform::GetVolume() { return GetOrvoClass().Call<int>("GetVolume"); }
void OrvoPlatform::SetVolume(int v) { GetOrvoClass().Call("SetVolume", v); }
void OrvoPlatform::SetVoiceVolume(int v) { GetOrvoClass().Call("SetVoiceVolume", v); }

void OrvoPlatform::SetValue_SystemSetting(const std::string& key, const std::string& value) {
    GetOrvoClass().Call("SetValue_SystemSetting", key, value);
}

std::optional<std::string> OrvoPlatform::GetValue_SystemSetting(const std::string& key) {
    return GetOrvoClass().Call<std::optional<std::string>>("GetValue_SystemSetting", key);
}

void OrvoPlatform::OpenModifyPasswordPanel() { GetOrvoClass().Call("OpenModifyPasswordPanel"); }
void OrvoPlatform::OpenLoginAccountPanel() { GetOrvoClass().Call("OpenLoginAccountPanel"); }
void OrvoPlatform::UseSystemData(bool enable) { GetOrvoClass().Call("UseSystemData", enable); }
void OrvoPlatform::WebBillingTest_SendTradeData() { GetOrvoClass().Call("WebBillingTest_SendTradeData"); }

void OrvoPlatform::ModifyPassword(const std::string& pass, const std::string& newpass,
                                  const std::string& confirmnewpass) {
    GetOrvoClass().Call("ModifyOrvoPassword", pass, newpass, confirmnewpass);
}

void OrvoPlatform::UploadHeadIcon(const std::string& serverID, const std::string& characterID, const Bytes& imageData) {
    GetOrvoClass().Call("UploadPersonalImage", "HeadIcon", serverID, characterID, imageData);
}

void OrvoPlatform::UploadRecentImage(const std::string& serverID, const std::string& characterID,
                                     const Bytes& imageData) {
    GetOrvoClass().Call("UploadPersonalImage", "RecentImage", serverID, characterID, imageData);
}

void OrvoPlatform::UploadMessageImage(const Bytes& largeImage, const Bytes& smallImage) {
    GetOrvoClass().Call("UploadMessageImage", largeImage, smallImage);
}

void OrvoPlatform::AdditionalOrvoProtocol(eNetCmd_Extended addition_cmd, const TextList& args) {
    GetOrvoClass().Call("AdditionalOrvoProtocol", static_cast<int>(addition_cmd), args);
}

void OrvoPlatform::AdditionalGameProtocol(eNetCmd_Extended addition_cmd, const TextList& args) {
    GetOrvoClass().Call("AdditionalGameProtocol", static_cast<int>(addition_cmd), args);
}

void OrvoPlatform::AdditionalApiProtocol(eNetCmd_Extended addition_cmd, const TextList& args) {
    GetOrvoClass().Call("AdditionalApiProtocol", static_cast<int>(addition_cmd), args);
}

void OrvoPlatform::Describe(Type<OrvoPlatform>& type) {
    DescribeSdkModule<18>(type)
        .Method("RecordStart_SyncLock", Overload<int>(&OrvoPlatform::RecordStart_SyncLock))
        .Method("RecordStart_SyncLock", Overload<>(&OrvoPlatform::RecordStart_SyncLock))
        .Method("RecordStop_SyncLock", &OrvoPlatform::RecordStop_SyncLock)
        .Method("RecordCancel_SyncLock", &OrvoPlatform::RecordCancel_SyncLock)
        .Method("DownloadAndPlayFile", &OrvoPlatform::DownloadAndPlayFile)
        .Method("AdjustVolumeShowUI", &OrvoPlatform::AdjustVolumeShowUI)
        .Method("CloseVolumeUI", &OrvoPlatform::CloseVolumeUI)
        .Method("GetMAXVolume", &OrvoPlatform::GetMAXVolume)
        .Method("GetVolume", &OrvoPlatform::GetVolume)
        .Method("SetVolume", &OrvoPlatform::SetVolume)
        .Method("SetVoiceVolume", &OrvoPlatform::SetVoiceVolume)
        .Method("SetValue_SystemSetting", &OrvoPlatform::SetValue_SystemSetting)
        .Method("GetValue_SystemSetting", &OrvoPlatform::GetValue_SystemSetting)
        .Method("OpenModifyPasswordPanel", &OrvoPlatform::OpenModifyPasswordPanel)
        .Method("ModifyPassword", &OrvoPlatform::ModifyPassword)
        .Method("UploadHeadIcon", &OrvoPlatform::UploadHeadIcon)
        .Method("UploadRecentImage", &OrvoPlatform::UploadRecentImage)
        .Method("UploadMessageImage", &OrvoPlatform::UploadMessageImage)
        .Method("AdditionalOrvoProtocol", &OrvoPlatform::AdditionalOrvoProtocol)
        .Method("AdditionalGameProtocol", &OrvoPlatform::AdditionalGameProtocol)
        .Method("AdditionalApiProtocol", &OrvoPlatform::AdditionalApiProtocol)
        .Method("MsgProcessGetVQWebURL", &OrvoPlatform::MsgProcessGetVQWebURL);
}

}  // namespace kavrix
