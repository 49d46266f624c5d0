// The web account plug-in against a real HTTP server, which answers each path with what the test put there.
#include <random>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/hash.h"
#include "engine/base/service.h"
#include "engine/base/text.h"
#include "engine/device/preferences.h"
#include "engine/device/url_opener.h"
#include "engine/device/web_view.h"
#include "engine/web/url.h"
#include "platform/webplugin/stored_token.h"
#include "platform/webplugin/vq_plugin.h"
#include "platform/webplugin/vq_plugin_define.h"
#include "support/game/game_test.h"
#include "support/served_content.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* kBinder = "accbinder/account_binder_app/entry/service.php";
constexpr const char* kRequestToken = "vq_mobileacc/oauth/request_token.aspx";
constexpr const char* kAuthorize = "vq_mobileacc/oauth/authorize.aspx";
constexpr const char* kUser = "vq_mobileacc/oauth/user.aspx";
constexpr const char* kPageToken = "accbinder/account_binder_app/ext/GameTokenFun_Test.php";

// A web view in which the test plays the page and the player; also the browser.
class ScriptedWeb : public WebViews,
                    public WebView,
                    public UrlOpener,
                    public std::enable_shared_from_this<ScriptedWeb> {
public:
    // Factory and view are one object, so the test sees what the plug-in opened. shared_from_this
    // needs an owner already in place, which the fixture's make_shared provides. A second Create
    // replaces the listener.
    std::shared_ptr<WebView> Create(Listener newListener) override {
        listener = std::move(newListener);
        isOpen = true;
        return shared_from_this();
    }
    void AddUrlScheme(const std::string&) override {}
    void Show() override {}
    void Load(const std::string& target) override { address = target; }
    std::string currentUrl() const override { return address; }
    void Close() override { isOpen = false; }
    void Open(const std::string& target) override { browsed.push_back(target); }

    // The address is set first because a listener may ask for currentUrl. Both callbacks are
    // raised even when the first one closes the view.
    void GoTo(const std::string& target) {
        address = target;
        listener.loadBegin();
        listener.loadComplete(true, "");
    }

    Listener listener;
    bool isOpen = false;
    std::string address;
    std::vector<std::string> browsed;
};

// The parameters as the server reads them.
std::string QueryOf(const std::string& address) {
    // Splitting comes before unescaping, so an escaped & inside a value does not part it:
    // a=1%262&b=3 gives "a=1&2 | b=3". Without a question mark npos + 1 wraps to 0 and the whole
    // text is read.
    std::vector<std::string> parameters = Split(address.substr(address.find('?') + 1), '&');
    for (std::string& parameter : parameters) parameter = UnescapeForm(parameter);
    return Join(parameters, " | ");
}

std::string Digest(const std::string& text) { return ToHex(Md5(AsBytes(text))); }
// Of the 32 hex digits the 8 from index 12 on are dropped, leaving the first 12 and the last 12.
std::string ShortDigest(const std::string& text) { return Digest(text).erase(12, 8); }

class WebPlugin : public GameTest {
protected:
    WebPlugin() {
        // The settings take a bare host, since the plug-in puts the scheme before it. One server
        // plays all three hosts.
        const std::string server(WithoutSuffix(WithoutPrefix(host.address(), "http://"), "/"));
        AddResources({{"_projSettings.ini", Format("[WebPlugin]\nBinderTestHost={0}\nPlatformTestHost={0}\n"
                                                   "PageTokenHost={0}\nVQ_client_secret=s3cr+t\n"
                                                   "VQ_redirect_uri=http://back/a&b\n",
                                                   server)}});
        // These are the good answers of a whole login. Their values hold +, #, %, & and =, so one
        // that is passed on without escaping would reach the server changed.
        host.Put(kBinder, R"({"replyID":9,"ack":"ok"})");
        host.Put(kRequestToken, R"({"code":1,"data":"d+=="})");
        host.Put(kAuthorize, R"({"code":1,"access_token":"acc#ess","refresh_token":"refr%sh","expires_in":3600.9})");
        host.Put(kUser, R"({"code":1,"game_account":"ann&bo@fb"})");
        host.Put(kPageToken, R"({"code":"1","data":{"token":"p+ge"}})");
        Listen();
    }

    // Separate from the constructor because a restart drops the services and the listeners; a test
    // that restarts has to call it again before it waits for events.
    void Listen() {
        Provide<WebViews>(web);
        Provide<UrlOpener>(web);
        const auto note = [this](std::string kind) {
            return [this, kind](const std::string& message, const WebReply&) { events.push_back(kind + message); };
        };
        plugin().OnSuccess.AddListener(note("success: "));
        plugin().OnError.AddListener(note("error: "));
        plugin().OnNeedUpdate.AddListener(note("update: "));
        plugin().OnMaintenance.AddListener(note("maintenance: "));
    }

    static VQPlugin& plugin() { return VQPlugin::Instance(); }
    static int Now() { return VQPlugin::GetNowTimeStamp(); }

    // The clock stands still meanwhile, so that time stamps are known.
    void WaitForPageOrEvent() {
        // Either one may come first: a login with a stored token can end without opening a page.
        EXPECT_TRUE(RunUntil([&] { return web->isOpen || !events.empty(); }, 0));
    }
    std::string Outcome() {
        EXPECT_TRUE(RunUntil([&] { return !events.empty(); }, 0));
        // Taking the events leaves the list empty for the next login. Two events would be joined
        // by ", ", which the test of damaged replies looks for.
        return Join(std::exchange(events, {}), ", ");
    }
    std::string LogInThroughThePage() {
        plugin().LoginVQ(VQMP_TYPE::VQMP_FB);
        WaitForPageOrEvent();
        // The marker vq_login.aspx?code= stands twice, and the code behind the last one is the one
        // that counts.
        if (web->isOpen) web->GoTo("http://platform/vq_login.aspx?code=no&vq_login.aspx?code=c%2Bo+de");
        return Outcome();
    }
    std::string LastQuery(const std::string& path) const {
        std::string query;
        for (const std::string& request : host.requests()) {
            if (request.starts_with("/" + path)) query = QueryOf(request);
        }
        return query;
    }

    TestHost host;
    std::shared_ptr<ScriptedWeb> web = std::make_shared<ScriptedWeb>();
    std::vector<std::string> events;
};

TEST_F(WebPlugin, AGuestKeepsTheDeviceTokenInProtectedStorage) {
    host.Put(kBinder, R"({"replyID":9,"ack":"ok","DeviceToken":"device-token"})");
    plugin().LoginGuest({{"note", "a&k=1#+% 字"}, {"2", "Other"}});
    EXPECT_EQ(Outcome(), "success: ok");
    EXPECT_EQ(LastQuery(kBinder), R"(k=8 | p={"0":"","1":0,"2":"Other","note":"a&k=1#+% 字"})");
    EXPECT_EQ(VQPlugin::CurrentTokenType(), VQPlugin::TOKEN_TYPE_GUEST);

    RestartEngine();
    Listen();
    // An empty DeviceToken in a reply must not wipe the one kept from the earlier run.
    host.Put(kBinder, R"({"replyID":9,"ack":"ok","DeviceToken":""})");
    plugin().LoginGuest();
    EXPECT_EQ(Outcome(), "success: ok");
    EXPECT_EQ(LastQuery(kBinder), R"(k=8 | p={"0":"device-token","1":0,"2":"Demo"})");
    EXPECT_EQ(plugin().GetGuestDeviceToken(), "device-token");
    EXPECT_THAT(*ReadFileText(Application::settings().dataDirectory / "preferences.json"),
                Not(HasSubstr("device-token")));

    plugin().ClearData();
    EXPECT_EQ(plugin().GetGuestDeviceToken(), "");
    // A value stored without protection is still read as it stands.
    Preferences::SetString("qpKey", "plain");
    EXPECT_EQ(plugin().GetGuestDeviceToken(), "plain");
}

TEST_F(WebPlugin, EveryOtherReplyOfTheBinderEndsTheLogin) {
    // The replyID must be the number 9, so the text "9" fails as a missing one does. An array is
    // valid JSON but is refused like broken text, because an object is expected.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"replyID":9,"ack":"update"})", "update: update"},
        {R"({"replyID":9,"ack":"maintenance"})", "maintenance: maintenance"},
        {R"({"replyID":9,"ack":"banned"})", "error: banned"},
        {R"({"replyID":"9","ack":"ok"})", "error: replyID error"},
        {R"({"ack":"ok"})", "error: replyID error"},
        {"<html>", "error: not json format"},
        {"[]", "error: not json format"},
        {"", "error: empty data"},
    };
    for (const auto& [reply, outcome] : cases) {
        host.Put(kBinder, reply);
        plugin().LoginFB("token");
        EXPECT_EQ(Outcome(), outcome);
        EXPECT_EQ(VQPlugin::CurrentTokenType(), -1);
    }
    EXPECT_EQ(LastQuery(kBinder), R"(k=8 | p={"0":"token","1":1,"2":"Demo"})");

    host.SetFault(kBinder, Fault::ServerError);
    plugin().LoginGuest();
    EXPECT_THAT(Outcome(), StartsWith("error: Login failed : "));
    VQPlugin::TestMode() = false;  // for which no host is set
    plugin().LoginGuest();
    EXPECT_EQ(Outcome(), "error: invalid url");
}

TEST_F(WebPlugin, APlatformLoginGoesThroughThePageOnceAndLogsNoSecret) {
    plugin().LoginVQ(VQMP_TYPE::VQMP_FB);
    WaitForPageOrEvent();
    // The checkkey is the digest of the values without their names: wm8, the secret, game id 2,
    // the time, login type 0 and source type 2.
    EXPECT_EQ(LastQuery(kRequestToken),
              Format("client_id=wm8 | game_id=2 | timestamp={0} | login_type=0 | srctype=2 | checkkey={1}", Now(),
                     Digest(Format("wm8s3cr+t2{0}02", Now()))));
    EXPECT_EQ(web->address, host.address() + "vq_mobileacc/vq_account/vq_login.aspx?data=d%2B==");
    // An address without a code must not end the login, although it is the login page itself.
    web->GoTo(web->address);
    EXPECT_TRUE(web->isOpen);

    web->GoTo("http://platform/vq_login.aspx?code=no&vq_login.aspx?code=c%2Bo+de");
    // The code is traded for an access token, which then goes to both the account request and the
    // binder.
    EXPECT_EQ(Outcome(), "success: ok");
    EXPECT_FALSE(web->isOpen);
    // The page's c%2Bo+de is read as c+o+de: %2B is decoded and a bare + stays a plus.
    EXPECT_EQ(LastQuery(kAuthorize),
              "grant_type=authorization_code | client_id=wm8 | client_secret=s3cr+t | "
              "redirect_uri=http://back/a&b | code=c+o+de");
    EXPECT_EQ(LastQuery(kUser), "access_token=acc#ess");
    EXPECT_EQ(LastQuery(kBinder), R"(k=8 | p={"0":"acc#ess","1":2,"2":"Demo"})");
    // The 3600.9 seconds of the reply lose their fraction and a minute of margin: 3600 - 60 =
    // 3540.
    EXPECT_EQ(StoredToken::ReadNumber("VQMP_ExpiresTime_FB"), Now() + 3540);
    for (const char* secret : {"s3cr", "acc#", "acc%", "refr", "code=", "checkkey"}) {
        EXPECT_THAT(Join(Logged(), "\n"), Not(HasSubstr(secret)));
    }

    // One second before the stored time the access token is used again without another request to
    // authorize. One second later, at exactly 3540, it counts as expired and the refresh token is
    // spent, still without a page.
    clock->Advance(3539);
    EXPECT_EQ(LogInThroughThePage(), "success: ok");
    EXPECT_EQ(host.RequestCount(kAuthorize), 1);
    clock->Advance(1);
    EXPECT_EQ(LogInThroughThePage(), "success: ok");
    EXPECT_EQ(LastQuery(kAuthorize),
              "grant_type=refresh_token | client_id=wm8 | client_secret=s3cr+t | refresh_token=refr%sh");
    EXPECT_EQ(host.RequestCount(kRequestToken), 1);

    plugin().ClearData();
    for (const char* key : {"VQMP_AccessToken_FB", "VQMP_RefreshToken_FB"}) EXPECT_EQ(StoredToken::Read(key), "");
    EXPECT_EQ(StoredToken::ReadNumber("VQMP_ExpiresTime_FB"), 0);
}

TEST_F(WebPlugin, ARefusedRefreshTokenIsForgottenButOneThatWasNotHeardIsKept) {
    Preferences::SetString("VQMP_RefreshToken_FB", "stale");
    host.SetFault(kAuthorize, Fault::ServerError);
    EXPECT_THAT(LogInThroughThePage(), StartsWith("error: Login failed"));
    // The server's fault says nothing about the token, so it is kept for another try.
    EXPECT_EQ(StoredToken::Read("VQMP_RefreshToken_FB"), "stale");

    host.SetFault(kAuthorize, Fault::None);
    host.Put(kAuthorize, R"({"code":0,"error_msg":"expired"})");
    EXPECT_EQ(LogInThroughThePage(), "error: error:expired");
    // The refusal removed the token, so this login has to open the page.
    plugin().LoginVQ(VQMP_TYPE::VQMP_FB);
    WaitForPageOrEvent();
    EXPECT_TRUE(web->isOpen);
}

TEST_F(WebPlugin, ARefusedAccountNameEndsInAnEvent) {
    host.Put(kUser, R"({"code":-1,"error_msg":"who?"})");
    EXPECT_EQ(LogInThroughThePage(), "error: error:who?");
    ExpectError("GetVQAccount error who?");
}

TEST_F(WebPlugin, TheStorePageIsSignedOverTheRawValues) {
    using enum VQMP_REDIRECT_NO;
    plugin().OpenVQMobilePlatformStore_VQAcc(VQMP_REDIRECT_NO_STORE);
    ExpectError("before login VQ platforn");
    ASSERT_EQ(LogInThroughThePage(), "success: ok");

    plugin().OpenVQMobilePlatformStore_VQAcc(VQMP_REDIRECT_NO_STORE);
    WaitForPageOrEvent();
    // The signed text is game id 2, the account, source type 2, account type 1, the time and the
    // secret, with the account left unescaped as ann&bo@fb.
    EXPECT_EQ(LastQuery(kPageToken), Format("func_name=getToken | gameid=2 | gameaccount=ann&bo@fb | srctype=2 | "
                                            "account_type=1 | timestamp={0} | checkkey={1}",
                                            Now(), ShortDigest(Format("2ann&bo@fb21{0}s3cr+t", Now()))));
    // Game id, page token, redirect number, time and secret are signed here; showtype and data are
    // sent unsigned.
    EXPECT_EQ(QueryOf(web->address),
              Format(R"(gameid=2 | token=p+ge | redirectno=3 | timestamp={0} | checkkey={1} | showtype=0 | )"
                     R"(data={{"nickname":"user","devicetype":"Android"}})",
                     Now(), ShortDigest(Format("2p+ge3{0}s3cr+t", Now()))));

    // The answer carries a token and still counts as refused. Unlike the good one, its code is a
    // number and it has an errormsg.
    host.Put(kPageToken, R"({"code":1,"data":{"token":"t"},"errormsg":"no"})");
    plugin().OpenVQMobilePlatformStore_CustomAcc("cy@fb", VQMP_REDIRECT_NO_HOME);
    EXPECT_EQ(Outcome(), "error: error:no");
    EXPECT_THAT(LastQuery(kPageToken), HasSubstr("gameaccount=cy@fb | srctype=0 | account_type=2"));
}

TEST_F(WebPlugin, APageMayOpenWebAddressesOnlyAndItsCloseIsAnError) {
    plugin().RunWebView("http://page/", nullptr);
    // Of the two url parameters the https one is opened. A file address and a message without a
    // url open nothing.
    for (const char* message :
         {"browser://?url=x&url=https://a/b", "browser://?url=file:///etc/passwd", "browser://"}) {
        web->listener.message("browser", message);
    }
    EXPECT_THAT(web->browsed, ElementsAre("https://a/b"));
    web->listener.message("close", "close://");
    // Destroying the view after the page's own close must not add a second event.
    plugin().DestroyWebView();
    EXPECT_FALSE(web->isOpen);
    EXPECT_THAT(events, ElementsAre("error: on WebView Close"));
}

TEST_F(WebPlugin, WithoutAWebViewThePlatformLoginStillEnds) {
    Provide<WebViews>(nullptr);
    plugin().LoginVQ(VQMP_TYPE::VQMP_ACC);
    EXPECT_EQ(Outcome(), "error: on WebView Close");
}

TEST_F(WebPlugin, ASecondPluginComplainsAndADestroyedOneHearsNothingMore) {
    GameObject::Create().AddComponent<VQPlugin>();
    RunFrames();
    ExpectError("同時只能存在一個plugin");

    plugin().LoginGuest();
    plugin().RunWebView("http://page/", nullptr);
    // A request and an open page are both pending here; the frames that follow give late answers
    // the chance to arrive.
    DestroyImmediate(plugin());
    RunFrames(10);
    EXPECT_FALSE(web->isOpen);
    EXPECT_THAT(events, testing::IsEmpty());
}

using PluginSettings = GameTest;

TEST_F(PluginSettings, HostsAndTheSecretAreEmptyUntilSetAndTheModeChoosesTheAddress) {
    AddResources({{"_projSettings.ini", "[WebPlugin]\n"}});
    // Without a host the whole address is empty rather than a path alone, and an unknown key gives
    // the same instead of failing.
    for (const char* key : {"VQ_client_secret", "ACC_BINDER_API_PATH", "VQ_MPS_API_URL_GAME_TOKEN_FUN", "unknown"}) {
        EXPECT_EQ(VQPluginDefine::Define(key), "") << key;
    }
    EXPECT_EQ(VQPluginDefine::Define("VQ_gameid"), "2");
    VQPlugin::TestMode() = false;
    EXPECT_EQ(VQPluginDefine::Define("VQ_gameid"), "2");

    // The restart also turns test mode on again, as the _Test address below shows.
    RestartEngine();
    AddResources({{"_projSettings.ini", "[WebPlugin]\nPageTokenHost=h\n"}});
    EXPECT_THAT(VQPluginDefine::Define("VQ_MPS_API_URL_GAME_TOKEN_FUN"), testing::EndsWith("GameTokenFun_Test.php"));
    VQPlugin::TestMode() = false;
    EXPECT_EQ(VQPluginDefine::Define("VQ_MPS_API_URL_GAME_TOKEN_FUN"),
              "http://h/accbinder/account_binder_app/ext/GameTokenFun_Real.php");
}

TEST_F(WebPlugin, SeededDamageToAnyReplyEndsInExactlyOneEvent) {
    const char* pieces[] = {"1e308", "-1e308", "null", "[", "{}", "\"", "\xff", "\\ud800", "9", "true", ""};
    std::mt19937 random(117);
    for (const char* path : {kRequestToken, kAuthorize, kUser, kBinder}) {
        const std::string sound = *ReadFileText(host.folder() / path);
        for (int round = 0; round < 12; ++round) {
            // Mostly in the place of a value, so that much of the damage is still JSON.
            std::string reply = sound;
            const std::size_t colon = reply.find(':', random() % reply.size());
            // In {"code":1,"data":...} a colon at 7 gives 8 here, and the comma is at 9, so the 1
            // alone is replaced. With no colon behind the random start, a random position is hit
            // instead. If no comma or brace follows, the count runs past the end and replace stops
            // there.
            const std::size_t at = colon == reply.npos ? random() % reply.size() : colon + 1;
            host.Put(path, reply.replace(at, reply.find_first_of(",}", at) - at, pieces[random() % std::size(pieces)]));
            // Clearing the tokens makes the login take the whole way through the page again.
            plugin().ClearData();
            EXPECT_THAT(LogInThroughThePage(), Not(HasSubstr(", "))) << reply;
        }
        host.Put(path, sound);
    }
    // The binder's own twelve rounds make twelve requests, since the replies before it are sound
    // there. Anything above that comes from a login that survived a damaged reply.
    EXPECT_GT(host.RequestCount(kBinder), 12) << "some damaged replies still lead on";
    EXPECT_THAT(TakeErrors(), testing::Each(StartsWith("GetVQAccount error")));
}

}  // namespace
}  // namespace kavrix::test
