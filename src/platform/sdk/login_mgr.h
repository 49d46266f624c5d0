// The game's side of the SDK's login manager, which keeps the session, the account's identities and the service
// addresses. Logins and bindings only start here; their outcome arrives as a message of OrvoPlatform. Where there is
// no native login manager, nothing happens and the getters answer nothing.
#pragma once

#include <optional>
#include <string>

#include "platform/sdk/sdk_args.h"

namespace kavrix {

class LoginMgr {
public:
    using Text = std::optional<std::string>;

    static Text GetServiceURL();
    static void SetServiceURL(const std::string& url);
    static Text GetDSSDownloadURL();
    static void SetDSSDownloadURL(const std::string& url);
    static void SetDSSUploadURL(const std::string& url);
    static void SetImagePersonalUploadURL(const std::string& url);
    static void SetImageMessageUploadURL(const std::string& url);

    static void ClearInfoForLogin();
    static void ClearOrvoInfoForLogin();
    static void LoginByOneClick();
    static void LoginByOneClickV2();
    static void LoginByPlayerIDWithPassword(const std::string& playerid, const std::string& password);

    // The "Brevant" forms go through our own account service. Without a list, only the public profile is asked for.
    static void LoginByFacebook(bool updateToken = false);
    static void LoginByFacebook(const TextList& permission, bool updateToken);
    static void LoginByBrevantFacebook(bool updateToken = false);
    static void LoginByBrevantFacebook(const TextList& permission, bool updateToken);
    static void BindByFacebook();
    static void BindByFacebook(const TextList& permission, bool replace);
    static void BindByBrevantFacebook();
    static void BindByBrevantFacebook(const TextList& permission, bool replace);

    static Text GetVQUID();
    static Text GetPlayerID();
    static Text GetDeviceID();
    static Text GetOneClickPassword();
    static Text GetAccessToken();
    static bool IsNewAccount();
    static Text GetLoginSession();
    static bool HasSession() { return !GetLoginSession().value_or("").empty(); }
    static Text GetPassKey();

    static void RequestSetNickname();
    static void CheckRequestSetNickname(const Text& pid, const std::string& name);
    static void SetNickname(const std::string& pid, const std::string& name);
    // The form with an id asks; the form without reads the answer. `GetIsBind` and its two results work alike.
    static void GetNickname(const std::string& pid);
    static Text GetNickname();
    static void GetIsBind(const std::string& pid);
    static Text GetIsBindResult();
    static Text GetIsBindPlatform();
};

}  // namespace kavrix
