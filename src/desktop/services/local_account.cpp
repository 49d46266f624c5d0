/*
 * Plays the account server for one local account. The constructor registers the script-facing
 * methods; logins check the network, compare or create the stored credentials, and open a session,
 * and their outcome goes back as a line to the account agent. The id, password and nickname live
 * in the sealed store and outlast the run, while the session and passkey live in memory only. An
 * empty _session means logged out, and password changes, nickname changes and extended requests
 * all depend on it.
 */
#include "desktop/services/local_account.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/engine_log.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/render/system_info.h"
#include "engine/web/reachability.h"
#include "platform/json_data.h"
#include "platform/orvo.h"
#include "platform/sdk/format_checker.h"
#include "platform/sdk/orvo_additional_protocols.h"

namespace kavrix {
namespace {

// Messages of the account module.
constexpr const char* kSuccess = "1";
constexpr const char* kError = "2";
constexpr const char* kNetworkError = "3";
constexpr const char* kPasswordModified = "5";
constexpr const char* kExtendedReply = "9";
constexpr const char* kUserCleared = "10";

// Its error codes, and the details of a refusal.
constexpr const char* kNotLoggedIn = "1";
constexpr const char* kRefused = "41004";
constexpr const char* kNoSuchAccount = "1";
constexpr const char* kWrongPassword = "2";
constexpr const char* kWrongFormat = "4";

constexpr const char* kCredentialsKey = "credentials";
constexpr const char* kNicknameKey = "nickname";

void Answer(const char* message, const TextList& arguments) {
    SendSdkLine(Orvo::PLATFORM_ORVO_AGENT, message, arguments);
}

// Sends the network error itself, so a caller that gets false only has to return.
bool CheckNetwork() {
    if (Reachability::IsReachable()) return true;
    Answer(kNetworkError, {Orvo::NETWORK_ERROR_CODE, Orvo::NETWORK_NOT_FOUND, "no network", "login"});
    return false;
}

std::string RandomText(std::string_view alphabet, std::size_t length) {
    std::random_device source;
    // Both ends of the range are included, hence the minus one. The alphabet must not be empty, or
    // the upper bound would wrap round to a huge index.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(length, ' ');
    for (char& c : text) c = alphabet[pick(source)];
    return text;
}

// The first digit is drawn without zero, so an id has nine digits and lies between 100000000 and
// 999999999.
std::string NewPlayerId() { return RandomText("123456789", 1) + RandomText("0123456789", 8); }
// A player copies it by hand, so look-alikes are left out.
std::string NewPassword() { return RandomText("abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789", 12); }
std::string NewToken() { return RandomText("0123456789abcdef", 32); }

int ReplyNumberOf(int command) {
    const bool isMail = command >= static_cast<int>(eNetCmd_Extended::RequestMobileMailAccount) &&
                        command <= static_cast<int>(eNetCmd_Extended::ModifyMobileMailAccountPassword);
    // An ordinary command 7 is answered as 8; a command 70 in the mail range would be answered as
    // 701. The product is computed as a double, so a large command cannot overflow an int on the
    // way.
    return TruncateToInt((isMail ? command * 10.0 : command) + 1.0);
}

}  // namespace

LocalAccount::LocalAccount(NativeClasses& classes) {
    auto& manager = classes.Sdk("core.LoginMgr").AddObject("Instance");
    AddLogins(manager);
    AddIdentities(manager);
    manager.Add("GetServiceURL", [this] { return _serviceUrl; })
        .Add("SetServiceURL", [this](std::string url) { _serviceUrl = url; })
        .Add("GetDSSDownloadURL", [this] { return _downloadUrl; })
        .Add("SetDSSDownloadURL", [this](std::string url) { _downloadUrl = url; })
        .Ignore({"SetDSSUploadURL", "SetImagePersonalUploadURL", "SetImageMessageUploadURL"});

    auto& platform = classes.Sdk("platform.OrvoPlatform");
    platform.Add("ModifyOrvoPassword", [this](std::string old, std::string wanted, std::string repeated) {
        ModifyPassword(old, wanted, repeated);
    });
    // The three forms share one handler, so a command gets the same reply whichever of them
    // carries it.
    for (const char* form : {"AdditionalOrvoProtocol", "AdditionalGameProtocol", "AdditionalApiProtocol"}) {
        platform.Add(form, [this](int command) { AnswerRequest(command); });
    }
}

void LocalAccount::AddLogins(NativeClasses::Class& manager) {
    manager.Add("LoginByOneClick", [this] { LoginByOneClick(); })
        .Add("LoginByOneClickV2", [this] { LoginByOneClick(); })
        .Add("LoginByPlayerIDWithPassword", [this](std::string id, std::string word) { LoginWithPassword(id, word); })
        .Add("ClearInfoForLogin", [this] { LogOut(); })
        .Add("ClearOrvoInfoForLogin", [this] { LogOut(); })
        .Add("IsNewAccount", [this] { return _isNew; })
        .Add("GetLoginSession", [this] { return _session; })
        .Add("GetPassKey", [this] { return _passkey; });
}

void LocalAccount::AddIdentities(NativeClasses::Class& manager) {
    const auto none = [] { return std::string(); };
    // The id is optional because a script may pass none; SetNickname then refuses the call.
    const auto setNickname = [this](std::optional<std::string> id, std::string name) { SetNickname(id, name); };
    manager.Add("GetPlayerID", [this] { return credentials().playerId; })
        .Add("GetOneClickPassword", [this] { return credentials().password; })
        .Add("GetDeviceID", [] { return SystemInfo::Current().deviceUniqueIdentifier; })
        .Add("SetNickname", setNickname)
        .Add("CheckRequestSetNickname", setNickname)
        .Add("Nickname", [this] { return _store.Get(kNicknameKey).value_or(""); })
        // The account is bound to nothing, and the fields are current without being asked for.
        .Add("GetVQUID", none)
        .Add("GetAccessToken", none)
        .Add("GetIsBindResult", none)
        .Add("GetIsBindPlatform", none)
        .Ignore({"GetNickname", "GetIsBind"});
}

LocalAccount::Credentials LocalAccount::credentials() const {
    // Read from the store on each call, so a changed password counts at once. A missing value, or
    // one that does not split into exactly two parts, gives empty credentials, which the logins
    // treat as no account.
    const TextList parts = Split(_store.Get(kCredentialsKey).value_or(""), ':');
    return parts.size() == 2 ? Credentials{parts[0], parts[1]} : Credentials();
}

// One value, so that no kill can leave an id without its password.
void LocalAccount::Keep(const Credentials& account) {
    // The colon separates the two halves, so neither may contain one. The alphabets of NewPlayerId
    // and NewPassword have none.
    _store.Set(kCredentialsKey, account.playerId + ":" + account.password);
}

void LocalAccount::LoginByOneClick() {
    if (!CheckNetwork()) return;
    // Only an empty stored id makes a new account. Later clicks find the id and log the same
    // player in again, with isNew false.
    const bool isNew = credentials().playerId.empty();
    // An account that cannot be kept would lose the player's characters with the run.
    if (isNew && !Guarded("one-click login", [&] { Keep({NewPlayerId(), NewPassword()}); })) {
        return Answer(kError, {kRefused, kNoSuchAccount});
    }
    // Comes after Keep, because StartSession reads the id back from the store for its answer.
    StartSession(isNew);
}

void LocalAccount::LoginWithPassword(const std::string& playerId, const std::string& password) {
    if (!CheckNetwork()) return;
    const Credentials account = credentials();
    // The test for an empty id is needed: with no account stored, the stored id is empty too, and
    // an empty login would match it and its empty password.
    if (playerId.empty() || playerId != account.playerId) return Answer(kError, {kRefused, kNoSuchAccount});
    if (password != account.password) return Answer(kError, {kRefused, kWrongPassword});
    StartSession(false);
}

void LocalAccount::StartSession(bool isNew) {
    _isNew = isNew;
    // Both tokens are replaced before the success line goes out, so a script that reacts to that
    // line reads the new ones through GetLoginSession and GetPassKey.
    _session = NewToken();
    _passkey = NewToken();
    Answer(kSuccess, {credentials().playerId});
}

void LocalAccount::LogOut() {
    // Ends the session but leaves the stored account alone, so the next one-click login brings
    // back the same player.
    _session.clear();
    _passkey.clear();
    Answer(kUserCleared, {"0"});
}

void LocalAccount::ModifyPassword(const std::string& old, const std::string& wanted, const std::string& repeated) {
    // The checks run from the session to the old password to the new one, and the first that fails
    // decides the error. Nothing is stored until all have passed.
    if (_session.empty()) return Answer(kError, {kNotLoggedIn});
    const Credentials account = credentials();
    if (old != account.password) return Answer(kError, {kRefused, kWrongPassword});
    if (wanted != repeated || !FormatChecker::IsPassword(wanted)) return Answer(kError, {kRefused, kWrongFormat});
    // The id is written again because both halves share one stored value. The open session and its
    // passkey stay as they are.
    Keep({account.playerId, wanted});
    Answer(kPasswordModified, {"0", wanted});
}

void LocalAccount::SetNickname(const std::optional<std::string>& playerId, const std::string& name) {
    // An absent id never equals the stored string, so it is refused like a wrong one. A successful
    // change sends no line; scripts read the name back through Nickname.
    if (_session.empty() || playerId != credentials().playerId) return Answer(kError, {kNotLoggedIn});
    _store.Set(kNicknameKey, name);
}

void LocalAccount::AnswerRequest(int command) const {
    // Only a request for player infos within an open session is served, with status 0. Every other
    // command still gets a reply, with status 1 and no data, so its sender is not left waiting.
    const bool served = command == static_cast<int>(eNetCmd_Extended::RequestPlayerInfos) && !_session.empty();
    nlohmann::ordered_json reply{{"reply", ReplyNumberOf(command)}, {"status", served ? 0 : 1}};
    if (served) {
        reply["0"] = credentials().playerId;
        reply["1"] = _store.Get(kNicknameKey).value_or("");
        reply["2"] = "OneClick";
    }
    // A line has no escapes of its own, so a nickname must not be able to spell its separators.
    const std::string json = JsonData(std::move(reply)).ToJson();
    Answer(kExtendedReply, {Replace(Replace(json, "#", "\\u0023"), "@", "\\u0040")});
}

}  // namespace kavrix
