// Sharing, friends, game requests and app events on Facebook (module 4 of the account SDK). Logging in and binding are
// LoginMgr's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/ordered_map.h"
#include "platform/services/social_constants.h"
#include "platform/services/social_platforms.h"

namespace kavrix {

// One game request, held as text throughout. Create_Time is a string too, so ordering requests by
// time needs a parse first. A field that was never filled is empty, not null.
struct FacebookRequestData {
    std::string Request_ID;
    std::string To_User_ID;
    std::string To_User_Name;
    std::string From_User_ID;
    std::string From_User_Name;
    std::string Create_Time;

    static void Describe(Type<FacebookRequestData>& type);
};

// Callers use static functions, while what lasts between calls sits in the fields of the one
// object that Instance() returns. The game user id and the request list are private to it and are
// filled from results, so reading them before a result has come gives their empty starting values.
class FacebookPlatform : public SocialModule<FacebookPlatform> {
public:
    using EventInfo = OrderedMap<std::string, Value>;

    // The first argument of a result.
    static constexpr const char* APPINVITE_API = "AppInvite";
    static constexpr const char* SHARER_API = "Sharer";
    static constexpr const char* SHAREPHOTO_API = "SharePhoto";
    static constexpr const char* LOGIN_API = "Login";
    // The value spells the word as "Pemissions". Compare with this constant instead of typing the
    // name again, since another spelling would not be equal.
    static constexpr const char* REQUEST_PERMISSION_API = "Request_Pemissions";
    static constexpr const char* SEND_GAME_REQUEST_API = "Send_Game_Request";
    static constexpr const char* SEND_REQUEST_DATA_API = "Send_Request_Data";
    static constexpr const char* DELETE_REQUEST = "Delete_Request";
    static constexpr const char* POSTPHOTO_API = "PostPhoto";
    static constexpr const char* POSTMESSAGE_API = "PostMessage";
    static constexpr const char* FRIENDLIST_API = "FriendList";

    FacebookPlatform();

    // Keeps the game requests and the user id that a result brings, before the slot hears of it.
    static void MsgProcessOnSuccess(const SdkArgs& args);

    static void SetDoubleLogin(bool flag);
    static void SetLoginFacebookAppId(const std::string& appid);
    static void SetGameFacebookAppId(const std::string& appid);
    static void SetLoginFacebookAppName(const std::string& appname);
    static void SetGameFacebookAppName(const std::string& appname);
    static void LogOut();
    static bool IsBindFacebook();
    static std::string GetGameFBUID();

    static void Sharer(const std::string& title, const std::string& appLinkUrl, const std::string& previewImageUrl,
                       const std::string& description);
    static void Sharer(const std::string& title, const std::string& appLinkUrl, const std::string& previewImageUrl,
                       const std::string& description, bool allowUserEdit);
    static void SharePhoto(const Bytes& imageData);
    static void SharePhoto(const Bytes& imageData, bool allowUserEdit);
    static void PostMessage(const std::string& msg, const std::string& link, const std::string& pic,
                            const std::string& decrip, const std::string& name, const std::string& Caption);
    static void PostPhoto(const std::string& album, const Bytes& image, const std::string& msg);
    // Shares the whole of the next frame.
    static void ShareFBPhoto();
    // Posts what the main camera sees now. Throws when there is none.
    static void GetScreenShotByte(const std::string& album, const std::string& msg);

    // Returns nothing, so the friends cannot be taken from the call itself; GetFriendList and
    // GetFriendName are the reading side.
    static void RequestFriendList();
    static TextList GetFriendList();
    // An absent result differs from a friend whose name is empty text, so test it before taking
    // the value.
    static std::optional<std::string> GetFriendName(const std::string& uid);

    static void AppInvite(const std::string& appLinkUrl, const std::string& previewImageUrl);
    static void GameRequest(const std::string& message);
    static void SendGameRequest(const std::string& title, const std::string& message, bool repeatInvite);
    // Returns nothing despite its name. The records are read through GetRequestDatatList once a
    // successful result has passed through MsgProcessOnSuccess.
    static void GetGameRequestList();
    static void DeleteGameRequest(const std::string& requestID);
    // A reference to the instance's own vector, not a copy. A later change to the list shows
    // through it and can invalidate iterators, so copy whatever must outlast the next result.
    static const std::vector<FacebookRequestData>& GetRequestDatatList() { return Instance().requestList; }

    // Leaving out valueToSum is not the same as passing 0.0: the first sends on an absent value,
    // the second a real zero.
    static void LogEvent(const std::string& eventName, std::optional<double> valueToSum = {},
                         const std::optional<EventInfo>& info = {});
    // For parameters without a sum. The inner call has three arguments, which only the overload
    // above accepts, so this one cannot call itself.
    static void LogEvent(const std::string& eventName, const EventInfo& info) { LogEvent(eventName, {}, info); }

    static NativeHandle GetFacebookClass() { return SdkClass("platform.FacebookPlatform"); }
    static void Describe(Type<FacebookPlatform>& type);

    // For the scripts' own use.
    std::optional<std::string> Regist_Facebook_APPID_Login;
    std::optional<std::string> Regist_Facebook_APPID_Game;

private:
    void ReadRequests(const std::string& json);

    std::string mGameFBUID;
    // GetRequestDatatList exposes this vector directly, so replacing or clearing it affects
    // callers that still hold the reference.
    std::vector<FacebookRequestData> requestList;
};

}  // namespace kavrix
