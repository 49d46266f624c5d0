// The account module of the SDK (module 1): the results of logins and bindings, voice messages, picture uploads, the
// SDK's key-value store and the extended requests. No call waits; each answer fires a slot.
#pragma once

#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "platform/sdk/orvo_additional_protocols.h"
#include "platform/sdk/sdk_module.h"

namespace kavrix {

class OrvoPlatform : public SdkModule<OrvoPlatform, dMsgProcess> {
public:
    OrvoPlatform();

    void DoMessageProcess(const std::string& msg, const SdkArgs& args) override;
    void MsgProcessAdditionalProtocol(const SdkArgs& args);
    void MsgProcessImagePersonalUploadResult(const SdkArgs& args);
    void MsgProcessImageMessageUploadResult(const SdkArgs& args);
    void MsgProcessGetVQWebURL(const SdkArgs& args) { doMsgProcessGetVQWebURL.Fire(args); }

    // A recording is uploaded when it stops: after `sec` seconds, or when it is told to.
    void RecordStart_SyncLock(int sec);
    void RecordStart_SyncLock();
    void RecordStop_SyncLock();
    void RecordCancel_SyncLock();
    void DownloadAndPlayFile(const std::string& downloadKey);

    void AdjustVolumeShowUI();
    void CloseVolumeUI();
    int GetMAXVolume();
    int GetVolume();
    void SetVolume(int v);
    void SetVoiceVolume(int v);

    // The SDK keeps these values outside the game.
    void SetValue_SystemSetting(const std::string& key, const std::string& value);
    std::optional<std::string> GetValue_SystemSetting(const std::string& key);

    void OpenModifyPasswordPanel();
    void OpenLoginAccountPanel();
    void ModifyPassword(const std::string& pass, const std::string& newpass, const std::string& confirmnewpass);
    void UseSystemData(bool enable);
    void WebBillingTest_SendTradeData();

    void UploadHeadIcon(const std::string& serverID, const std::string& characterID, const Bytes& imageData);
    void UploadRecentImage(const std::string& serverID, const std::string& characterID, const Bytes& imageData);
    void UploadMessageImage(const Bytes& largeImage, const Bytes& smallImage);

    // The reply goes to the action that is registered with OrvoAdditionalProtocols.
    void AdditionalOrvoProtocol(eNetCmd_Extended addition_cmd, const TextList& args);
    void AdditionalGameProtocol(eNetCmd_Extended addition_cmd, const TextList& args);
    void AdditionalApiProtocol(eNetCmd_Extended addition_cmd, const TextList& args);

    static NativeHandle GetOrvoClass() { return SdkClass("platform.OrvoPlatform"); }
    static void Describe(Type<OrvoPlatform>& type);

    dMsgProcess doMsgProcessDelegateSuccess{this, "doMsgProcessDelegateSuccess"};
    dMsgProcess doMsgProcessDelegateError{this, "doMsgProcessDelegateError"};
    dMsgProcess doMsgProcessDelegateTest{this, "doMsgProcessDelegateTest"};
    dMsgProcess doMsgProcessDelegateNetError{this, "doMsgProcessDelegateNetError"};
    dMsgProcess doMsgProcessDelegateBindSuccess{this, "doMsgProcessDelegateBindSuccess"};
    dMsgProcess doMsgProcessDelegateModifySuccess{this, "doMsgProcessDelegateModifySuccess"};
    dMsgProcess doMsgProcessDelegateClearUserInfo{this, "doMsgProcessDelegateClearUserInfo"};
    dMsgProcess doMsgProcessVoiceUploadSuccess{this, "doMsgProcessVoiceUploadSuccess"};
    dMsgProcess doMsgProcessVoicePlayComplete{this, "doMsgProcessVoicePlayComplete"};
    dMsgProcess doMsgProcessVoicePlayError{this, "doMsgProcessVoicePlayError"};
    dMsgProcess doMsgProcessGetVQWebURL{this, "doMsgProcessGetVQWebURL"};
    dMsgProcess doMsgProcessLoginViewClose{this, "doMsgProcessLoginViewClose"};
    dMsgProcess doMsgProcessUserCancelVoicePermission{this, "doMsgProcessUserCancelVoicePermission"};
    dMsgProcess doMsgProcessVoicePermissionDeny{this, "doMsgProcessVoicePermissionDeny"};
    dMsgProcess doMsgProcessImagePersonalUploadSuccess{this, "doMsgProcessImagePersonalUploadSuccess"};
    dMsgProcess doMsgProcessImagePersonalUploadFail{this, "doMsgProcessImagePersonalUploadFail"};
    dMsgProcess doMsgProcessImageMessageUploadSuccess{this, "doMsgProcessImageMessageUploadSuccess"};
    dMsgProcess doMsgProcessImageMessageUploadFail{this, "doMsgProcessImageMessageUploadFail"};
};

}  // namespace kavrix
