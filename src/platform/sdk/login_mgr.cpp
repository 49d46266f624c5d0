#include "platform/sdk/login_mgr.h"

#include "engine/base/application.h"
#include "platform/sdk/sdk_module.h"

namespace kavrix {
namespace {

constexpr const char* kClass = "core.LoginMgr";
constexpr const char* kPublicProfile = "public_profile";

struct NativeLoginMgr {
    NativeHandle object = Application::platform() == RuntimePlatform::Android ? SdkSingleton(kClass) : NativeHandle();
};

const NativeHandle& Native() { return PerRun<NativeLoginMgr>().object; }

}  // namespace

LoginMgr::Text LoginMgr::GetServiceURL() { return Native().Call<Text>("GetServiceURL"); }
void LoginMgr::SetServiceURL(const std::string& url) { Native().Call("SetServiceURL", url); }
LoginMgr::Text LoginMgr::GetDSSDownloadURL() { return Native().Call<Text>("GetDSSDownloadURL"); }
void LoginMgr::SetDSSDownloadURL(const std::string& url) { Native().Call("SetDSSDownloadURL", url); }
void LoginMgr::SetDSSUploadURL(const std::string& url) { Native().Call("SetDSSUploadURL", url); }
void LoginMgr::SetImagePersonalUploadURL(const std::string& url) { Native().Call("SetImagePersonalUploadURL", url); }
void LoginMgr::SetImageMessageUploadURL(const std::string& url) { Native().Call("SetImageMessageUploadURL", url); }

void LoginMgr::ClearInfoForLogin() { Native().Call("ClearInfoForLogin"); }
void LoginMgr::ClearOrvoInfoForLogin() { Native().Call("ClearOrvoInfoForLogin"); }
void LoginMgr::LoginByOneClick() { Native().Call("LoginByOneClick"); }
void LoginMgr::LoginByOneClickV2() { Native().Call("LoginByOneClickV2"); }
void LoginMgr::LoginByPlayerIDWithPassword(const std::string& playerid, const std::string& password) {
    Native().Call("LoginByPlayerIDWithPassword", playerid, password);
}

void LoginMgr::LoginByFacebook(bool updateToken) { LoginByFacebook({kPublicProfile}, updateToken); }
void LoginMgr::LoginByFacebook(const TextList& permission, bool updateToken) {
    Native().Call("LoginByFacebook", permission, updateToken);
}
void LoginMgr::LoginByBrevantFacebook(bool updateToken) { LoginByBrevantFacebook({kPublicProfile}, updateToken); }
void LoginMgr::LoginByBrevantFacebook(const TextList& permission, bool updateToken) {
    Native().Call("LoginByBrevantFacebook", permission, updateToken);
}
void LoginMgr::BindByFacebook() { Native().Call("BindByFacebook"); }
void LoginMgr::BindByFacebook(const TextList& permission, bool replace) {
    Native().Call("BindByFacebook", permission, replace);
}
void LoginMgr::BindByBrevantFacebook() { Native().Call("BindByBrevantFacebook"); }
void LoginMgr::BindByBrevantFacebook(const TextList& permission, bool replace) {
    Native().Call("BindByBrevantFacebook", permission, replace);
}

LoginMgr::Text LoginMgr::GetVQUID() { return Native().Call<Text>("GetVQUID"); }
LoginMgr::Text LoginMgr::GetPlayerID() { return Native().Call<Text>("GetPlayerID"); }
LoginMgr::Text LoginMgr::GetDeviceID() { return Native().Call<Text>("GetDeviceID"); }
LoginMgr::Text LoginMgr::GetOneClickPassword() { return Native().Call<Text>("GetOneClickPassword"); }
LoginMgr::Text LoginMgr::GetAccessToken() { return Native().Call<Text>("GetAccessToken"); }
bool LoginMgr::IsNewAccount() { return Native().Call<bool>("IsNewAccount"); }
LoginMgr::Text LoginMgr::GetLoginSession() { return Native().Call<Text>("GetLoginSession"); }
LoginMgr::Text LoginMgr::GetPassKey() { return Native().Call<Text>("GetPassKey"); }

void LoginMgr::RequestSetNickname() { Native().Call("RequestSetNickname"); }
void LoginMgr::CheckRequestSetNickname(const Text& pid, const std::string& name) {
    Native().Call("CheckRequestSetNickname", pid, name);
}
void LoginMgr::SetNickname(const std::string& pid, const std::string& name) { Native().Call("SetNickname", pid, name); }
void LoginMgr::GetNickname(const std::string& pid) { Native().Call("GetNickname", pid); }
LoginMgr::Text LoginMgr::GetNickname() { return Native() ? SdkClass(kClass).Field<Text>("Nickname") : Text(); }
void LoginMgr::GetIsBind(const std::string& pid) { Native().Call("GetIsBind", pid); }
LoginMgr::Text LoginMgr::GetIsBindResult() { return Native().Field<Text>("GetIsBindResult"); }
LoginMgr::Text LoginMgr::GetIsBindPlatform() { return Native().Field<Text>("GetIsBindPlatform"); }

}  // namespace kavrix
