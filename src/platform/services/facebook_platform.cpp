/*
 * Forwards the game's Facebook calls to a native class by method name, and turns pictures and
 * event details into forms that can be handed over. Results of an operation come back later as
 * messages; a success message names its operation in the first argument. Two results are kept on
 * the one instance of the module: the user id and the list of game requests. The id can also be
 * fetched from the native class when it is still unknown.
 */
#include "platform/services/facebook_platform.h"

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/scope_exit.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "platform/json_data.h"
#include "platform/platform_hooks.h"
#include "platform/sdk/sdk_module_binding.h"

namespace kavrix {
namespace {

using Json = nlohmann::ordered_json;

// Turns one script value into JSON. Nil and booleans are taken out first, and whatever is not
// numeric after that is written as its text.
Json JsonOf(const Value& value) {
    if (value.IsNil()) return nullptr;
    if (value.form() == Value::Form::Bool) return value.ToBool();
    if (!value.IsNumeric()) return value.ToString();
    // Long values skip the way through double, which holds whole numbers exactly only up to 2^53:
    // 9007199254740993 would come out as 9007199254740992.
    if (value.form() == Value::Form::Long) return value.ToLong();
    // A script has no integers, yet its 5 should not be written as 5.0.
    const double number = value.ToNumber();
    const auto whole = TruncateToInt<std::int64_t>(number);
    // 5.0 equals its truncated form and is written as 5; 5.5 truncates to 5, differs, and stays
    // 5.5.
    return static_cast<double>(whole) == number ? Json(whole) : Json(number);
}

std::string JsonTextOf(const FacebookPlatform::EventInfo& info) {
    // Started as an object because a default JSON value is null, so details without entries still
    // give an object. If a name came twice, the later value would replace the earlier one.
    Json object = Json::object();
    for (const auto& [name, value] : info) object[name] = JsonOf(value);
    return JsonData(std::move(object)).ToJson();
}

// Renders the camera once more into a texture of the screen's size and reads the pixels back, so
// the picture holds what this camera draws and nothing that others add on screen.
Bitmap Photograph(Camera& camera) {
    const auto target = std::make_shared<RenderTexture>(Screen::width(), Screen::height(), 24);
    // The previous target is captured before the next line replaces it, and is put back even when
    // rendering or reading throws. Otherwise the camera would go on drawing into the texture
    // instead of its own target.
    const ScopeExit restore([&camera, previous = camera.targetTexture()] { camera.SetTargetTexture(previous); });
    camera.SetTargetTexture(target);
    camera.Render();
    // Declared after the guard above, so it ends first, before the camera gets its old target
    // back.
    const Graphics::Scope scope;
    Graphics::SetRenderTarget(target);
    return Graphics::ReadPixels(Graphics::targetRect());
}

void DescribeOverloads(Type<FacebookPlatform>& type) {
    using Text = const std::string&;
    using Info = const FacebookPlatform::EventInfo&;
    // Overloaded functions have no single address, so each form is picked by its parameter types.
    // LogEvent has one lambda for each mix of value and details that scripts may pass.
    type.Static("Sharer", Overload<Text, Text, Text, Text>(&FacebookPlatform::Sharer))
        .Static("Sharer", Overload<Text, Text, Text, Text, bool>(&FacebookPlatform::Sharer))
        .Static("SharePhoto", Overload<const Bytes&>(&FacebookPlatform::SharePhoto))
        .Static("SharePhoto", Overload<const Bytes&, bool>(&FacebookPlatform::SharePhoto))
        .Static("LogEvent", [](Text name) { FacebookPlatform::LogEvent(name); })
        .Static("LogEvent", [](Text name, double value) { FacebookPlatform::LogEvent(name, value); })
        .Static("LogEvent", [](Text name, Info info) { FacebookPlatform::LogEvent(name, info); })
        .Static("LogEvent", [](Text name, double value, Info info) { FacebookPlatform::LogEvent(name, value, info); });
}

}  // namespace

FacebookPlatform::FacebookPlatform()
    : SocialModule("FacebookPlatform", "FACEBOOK_PLATFORM_CALLBACK_ONSUCCESS_MSG",
                   "FACEBOOK_PLATFORM_CALLBACK_ONCANCEL_MSG", "FACEBOOK_PLATFORM_CALLBACK_ONERROR_MSG") {}

// The module's own data is updated first and the shared handling runs last, so the new request
// list or id is already in place by then. If reading the data throws, the shared handling is not
// reached.
void FacebookPlatform::MsgProcessOnSuccess(const SdkArgs& args) {
    FacebookPlatform& self = Instance();
    const std::string& operation = TextArgument(args, 0);
    if (operation == SEND_REQUEST_DATA_API) self.ReadRequests(TextArgument(args, 1));
    // The first id stays: once one is known, later permission answers do not replace it, and their
    // second argument is not even read.
    if (operation == REQUEST_PERMISSION_API && self.mGameFBUID.empty()) self.mGameFBUID = TextArgument(args, 1);
    SocialModule::MsgProcessOnSuccess(args);
}

void FacebookPlatform::ReadRequests(const std::string& json) {
    // Each answer replaces the list instead of adding to it, so no request from an earlier answer
    // remains.
    requestList.clear();
    // The expected shape is an object whose "data" holds the requests, each with "id",
    // "created_time" and the nested objects "to" and "from", which carry an "id" and a "name".
    for (const JsonData& element : JsonData::Parse(json)["data"].Elements()) {
        FacebookRequestData request;
        request.Request_ID = element["id"].AsText();
        request.To_User_ID = element["to"]["id"].AsText();
        request.To_User_Name = element["to"]["name"].AsText();
        request.From_User_ID = element["from"]["id"].AsText();
        request.From_User_Name = element["from"]["name"].AsText();
        request.Create_Time = element["created_time"].AsText();
        // Added only after all six fields have been read, so the list never holds a half-filled
        // request.
        requestList.push_back(std::move(request));
    }
}

void FacebookPlatform::SetDoubleLogin(bool flag) { GetFacebookClass().Call("SetDoubleLogin", flag); }

void FacebookPlatform::SetLoginFacebookAppId(const std::string& appid) {
    GetFacebookClass().Call("SetLoginFacebookAppId", appid);
}

void FacebookPlatform::SetGameFacebookAppId(const std::string& appid) {
    GetFacebookClass().Call("SetGameFacebookAppId", appid);
}

void FacebookPlatform::SetLoginFacebookAppName(const std::string& appname) {
    GetFacebookClass().Call("SetLoginFacebookAppName", appname);
}

void FacebookPlatform::SetGameFacebookAppName(const std::string& appname) {
    GetFacebookClass().Call("SetGameFacebookAppName", appname);
}

void FacebookPlatform::LogOut() { GetFacebookClass().Call("LogOut"); }

bool FacebookPlatform::IsBindFacebook() { return GetFacebookClass().Call<bool>("IsBindFacebook"); }

std::string FacebookPlatform::GetGameFBUID() {
    std::string& id = Instance().mGameFBUID;
    // An empty answer is not remembered as final, so the next call asks the native class again.
    // The field is the one that a permission answer fills.
    if (id.empty()) id = GetFacebookClass().Call<std::string>("GetGameFBUserID");
    return id;
}

void FacebookPlatform::Sharer(const std::string& title, const std::string& appLinkUrl,
                              const std::string& previewImageUrl, const std::string& description) {
    // The flag for editing is left out of this call, not sent as false; the overload below sends
    // it as a fifth argument.
    GetFacebookClass().Call("Sharer", title, appLinkUrl, previewImageUrl, description);
}

void FacebookPlatform::Sharer(const std::string& title, const std::string& appLinkUrl,
                              const std::string& previewImageUrl, const std::string& description, bool allowUserEdit) {
    GetFacebookClass().Call("Sharer", title, appLinkUrl, previewImageUrl, description, allowUserEdit);
}

// As with Sharer, the shorter form sends no flag at all.
void FacebookPlatform::SharePhoto(const Bytes& imageData) { GetFacebookClass().Call("SharePhoto", imageData); }

void FacebookPlatform::SharePhoto(const Bytes& imageData, bool allowUserEdit) {
    GetFacebookClass().Call("SharePhoto", imageData, allowUserEdit);
}

void FacebookPlatform::PostMessage(const std::string& msg, const std::string& link, const std::string& pic,
                                   const std::string& decrip, const std::string& name, const std::string& Caption) {
    GetFacebookClass().Call("PostMessage", msg, link, pic, decrip, name, Caption);
}

void FacebookPlatform::PostPhoto(const std::string& album, const Bytes& image, const std::string& msg) {
    GetFacebookClass().Call("PostPhoto", album, image, msg);
}

void FacebookPlatform::ShareFBPhoto() {
    // Does nothing when no screenshot hook is set.
    if (const auto& share = PlatformHooks::Current().shareScreenshot) share();
}

void FacebookPlatform::GetScreenShotByte(const std::string& album, const std::string& msg) {
    Camera* camera = Camera::main();
    // Checked before anything is rendered or posted, so a scene without a main camera posts
    // nothing and the caller gets an exception.
    if (!camera) throw std::runtime_error("there is no main camera to take the picture");
    // The picture is encoded as PNG without transparency and then takes the same way as any other
    // photo.
    PostPhoto(album, Photograph(*camera).EncodePng(/*withAlpha=*/false), msg);
}

// Returns no friends itself; the names are read with the separate GetFriendList call.
void FacebookPlatform::RequestFriendList() { GetFacebookClass().Call("RequestFriendList"); }

TextList FacebookPlatform::GetFriendList() { return GetFacebookClass().Call<TextList>("GetFriendList"); }

std::optional<std::string> FacebookPlatform::GetFriendName(const std::string& uid) {
    // The result is optional, so callers must be ready for an id that has no name.
    return GetFacebookClass().Call<std::optional<std::string>>("GetFriendName", uid);
}

void FacebookPlatform::AppInvite(const std::string& appLinkUrl, const std::string& previewImageUrl) {
    GetFacebookClass().Call("AppInvite", appLinkUrl, previewImageUrl);
}

void FacebookPlatform::GameRequest(const std::string& message) { GetFacebookClass().Call("GameRequest", message); }

void FacebookPlatform::SendGameRequest(const std::string& title, const std::string& message, bool repeatInvite) {
    GetFacebookClass().Call("SendGameRequest", title, message, repeatInvite);
}

void FacebookPlatform::GetGameRequestList() { GetFacebookClass().Call("GetGameRequestList"); }

void FacebookPlatform::DeleteGameRequest(const std::string& requestID) {
    GetFacebookClass().Call("DeleteGameRequest", requestID);
}

void FacebookPlatform::LogEvent(const std::string& eventName, std::optional<double> valueToSum,
                                const std::optional<EventInfo>& info) {
    // The native method gets three arguments in every case: a missing value or missing details go
    // over as empty text. Details that are present but have no entries go over as an empty JSON
    // object instead.
    GetFacebookClass().Call("LogEvent", eventName, valueToSum ? ToText(*valueToSum) : "",
                            info ? JsonTextOf(*info) : "");
}

void FacebookPlatform::Describe(Type<FacebookPlatform>& type) {
    DescribeOverloads(type);
    // Three must equal the length of the longer of the message and slot tables, or the description
    // throws. With the static binding, scripts call the handlers on the class, and each one finds
    // the module through Instance().
    DescribeSdkModule<3, HandlerBinding::Static>(type)
        .Constant("APPINVITE_API", APPINVITE_API)
        .Constant("SHARER_API", SHARER_API)
        .Constant("SHAREPHOTO_API", SHAREPHOTO_API)
        .Constant("LOGIN_API", LOGIN_API)
        .Constant("REQUEST_PERMISSION_API", REQUEST_PERMISSION_API)
        .Constant("SEND_GAME_REQUEST_API", SEND_GAME_REQUEST_API)
        .Constant("SEND_REQUEST_DATA_API", SEND_REQUEST_DATA_API)
        .Constant("DELETE_REQUEST", DELETE_REQUEST)
        .Constant("POSTPHOTO_API", POSTPHOTO_API)
        .Constant("POSTMESSAGE_API", POSTMESSAGE_API)
        .Constant("FRIENDLIST_API", FRIENDLIST_API)
        .RunField("Regist_Facebook_APPID_Login", &FacebookPlatform::Regist_Facebook_APPID_Login)
        .RunField("Regist_Facebook_APPID_Game", &FacebookPlatform::Regist_Facebook_APPID_Game)
        .Static("GetRequestDatatList", &FacebookPlatform::GetRequestDatatList)
        .Static("RequestFriendList", &FacebookPlatform::RequestFriendList)
        .Static("GetFriendList", &FacebookPlatform::GetFriendList)
        .Static("GetFriendName", &FacebookPlatform::GetFriendName)
        .Static("PostMessage", &FacebookPlatform::PostMessage)
        .Static("PostPhoto", &FacebookPlatform::PostPhoto)
        .Static("SetLoginFacebookAppName", &FacebookPlatform::SetLoginFacebookAppName)
        .Static("SetGameFacebookAppName", &FacebookPlatform::SetGameFacebookAppName)
        .Static("SendGameRequest", &FacebookPlatform::SendGameRequest)
        .Static("IsBindFacebook", &FacebookPlatform::IsBindFacebook)
        .Static("ShareFBPhoto", &FacebookPlatform::ShareFBPhoto)
        .Static("GetScreenShotByte", &FacebookPlatform::GetScreenShotByte);
}

void FacebookRequestData::Describe(Type<FacebookRequestData>& type) {
    // Scripts can create an empty request themselves and reach its fields by these names, so
    // renaming a text here breaks the scripts that use it.
    type.Constructor<>()
        .Field("Request_ID", &FacebookRequestData::Request_ID, Script)
        .Field("To_User_ID", &FacebookRequestData::To_User_ID, Script)
        .Field("To_User_Name", &FacebookRequestData::To_User_Name, Script)
        .Field("From_User_ID", &FacebookRequestData::From_User_ID, Script)
        .Field("From_User_Name", &FacebookRequestData::From_User_Name, Script)
        .Field("Create_Time", &FacebookRequestData::Create_Time, Script);
}

}  // namespace kavrix
