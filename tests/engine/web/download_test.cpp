/*
 * Fetches from a local web host that can redirect, fail, stall and compress, and checks what a
 * download hands back: the body, or an error without one. Transfers go on beside the game's
 * frames, so the tests start one and then run frames until its outcome shows. Further tests cover
 * giving a download up, files shipped with the app, certificates and use from scripts. The last
 * one checks the escaping of addresses and forms by itself, without a host.
 */
#include "engine/web/download.h"

#include <httplib.h>
#include <openssl/x509.h>

#include "engine/base/format.h"
#include "engine/base/jobs.h"
#include "engine/base/scope_exit.h"
#include "engine/web/url.h"
#include "support/engine_test.h"
#include "support/test_host.h"

namespace kavrix::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class DownloadTest : public EngineTest {
protected:
    // The check before the first frame also holds for bad addresses and paths: even those are
    // reported later, not by the constructor.
    std::shared_ptr<Download> Fetch(const DownloadSource& source, std::size_t largestBody = Download::kLargestBody) {
        auto download = std::make_shared<Download>(source, largestBody);
        EXPECT_FALSE(download->isDone());
        EXPECT_TRUE(RunUntil([&] { return download->isDone(); }));
        return download;
    }
    std::shared_ptr<Download> Fetch(const std::string& url, std::size_t largestBody = Download::kLargestBody) {
        return Fetch(DownloadSource::Web(url), largestBody);
    }

    TestHost host;
};

TEST_F(DownloadTest, BringsTheBodyAlsoThroughARedirection) {
    // The first three bytes are a UTF-8 byte order mark: text() leaves it out and bytes() keeps
    // it, which makes 3 + 5 = 8 bytes.
    host.Put("公告 1.txt", "\xEF\xBB\xBFhello");
    host.Put("empty", "");
    host.Redirect("old", "/" + EscapeUri("公告 1.txt"));

    for (const char* path : {"公告 1.txt?v=1", "old"}) {
        const auto download = Fetch(host.address() + path);
        EXPECT_EQ(download->error(), "") << path;
        EXPECT_EQ(download->text(), "hello");
        EXPECT_EQ(download->bytes().size(), 8u);
        EXPECT_EQ(download->responseCode(), 200);
    }
    EXPECT_EQ(Fetch(host.address() + "empty")->error(), "");
}

TEST_F(DownloadTest, EveryFailureIsAnErrorWithoutABody) {
    host.Put("file", std::string(1000, 'x'));
    // In the last case, 1000 bytes a second over a window of 0.2 s makes the 200 bytes that the
    // message names.
    const std::tuple<Fault, const char*, WebSettings> cases[] = {
        {Fault::NotFound, "404", {}},
        {Fault::ServerError, "500", {}},
        {Fault::Cut, "partial", {}},
        {Fault::Stall, "Timeout", {.stallTimeout = 100ms}},
        // Never silent for long, and never done.
        {Fault::Trickle,
         "Timeout was reached: less than 200 bytes arrived in 0.2 s",
         {.slowestRate = 1000, .slowWindow = 200ms}},
    };
    for (const auto& [fault, text, settings] : cases) {
        WebSettings::Current() = settings;
        host.SetFault("file", fault);
        // The query carries a token so that the check below can tell whether an error text repeats
        // it.
        const auto download = Fetch(host.address() + "file?token=secret");
        EXPECT_THAT(download->error(), HasSubstr(text));
        EXPECT_THAT(download->error(), testing::Not(HasSubstr("secret")));
        EXPECT_TRUE(download->bytes().empty());
    }
    // The host is a temporary that is gone at the end of this statement, so it no longer answers
    // at its address.
    const std::string deadAddress = TestHost().address();
    EXPECT_NE(Fetch(deadAddress)->error(), "");
}

// The list packs to a small part of its size, so a bound that counted the bytes on the wire would let far more through.
TEST_F(DownloadTest, ACompressedBodyArrivesDecodedAndItsBoundCountsTheDecodedBytes) {
    std::string list;
    for (int id = 0; id < 200; ++id) list += Format(R"(<server id="{0}" name="Server {0}"/>)", id);
    host.Put("list.xml", list);
    for (const Compression compression : {Compression::WhenAsked, Compression::Always}) {
        host.SetCompression(compression);
        // The count must rise by two below; without that check, a reply sent plain would pass for
        // a decoded one.
        const int compressed = host.CompressedCount();
        const auto fits = Fetch(host.address() + "list.xml", list.size());
        EXPECT_EQ(fits->error(), "");
        EXPECT_EQ(fits->text(), list);
        const auto tooLong = Fetch(host.address() + "list.xml", list.size() - 1);
        EXPECT_TRUE(tooLong->tooLarge());
        EXPECT_THAT(tooLong->error(), HasSubstr(Format("larger than {0} bytes", list.size() - 1)));
        EXPECT_EQ(host.CompressedCount(), compressed + 2);
    }
}

// A coded body is taken only when each of its streams reaches its end and nothing follows; a host that cuts it, pads
// it or names a coding that it did not apply is refused with the reason, which is never a failure to write.
TEST_F(DownloadTest, ACodedBodyIsTakenWholeOrRefusedWithWhatIsWrongWithIt) {
    std::string list;
    for (int id = 0; id < 200; ++id) list += Format(R"(<server id="{0}" name="Server {0}"/>)", id);
    const std::string kEarly = "The coded body ended early, before the end of its ";
    const std::string kDamaged = "The body's coding cannot be decoded: its ";
    const std::string kPadded = "The body's coding cannot be decoded: bytes follow the end of its ";
    struct Case {
        std::string coding;
        std::string body;
        std::string error;  // "" when the list arrives
    };
    // Codings are named in the order they were applied, so the last is undone first: in the cut
    // "gzip, deflate" body, the outer deflate stream is the one found short. X-Gzip is taken as
    // gzip, whatever the case of its letters.
    std::vector<Case> cases = {
        {"deflate, gzip", Pack(Pack(list, Packing::Zlib), Packing::Gzip), ""},
        {"X-Gzip", Pack(list, Packing::Gzip), ""},
        {"identity", list, ""},
        {"br", list, R"(The body's coding cannot be decoded: "br" is not a coding that it knows)"},
        {"gzip, gzip, gzip, gzip, gzip", list, "The body's coding cannot be decoded: more than 4 codings"},
        {"gzip, deflate", Pack(Pack(list, Packing::Gzip), Packing::Zlib).substr(0, 100), kEarly + "deflate stream"},
    };
    // The name deflate stands for a zlib stream as well as a raw one, so the name alone does not
    // tell the decoder which it gets. Each packing is tried whole, cut in half, with 8 bytes too
    // many, and as a plain list under a coding's name.
    for (const auto& [packing, coding] :
         {std::pair{Packing::Gzip, "gzip"}, {Packing::Zlib, "deflate"}, {Packing::RawDeflate, "deflate"}}) {
        const std::string packed = Pack(list, packing);
        cases.push_back({coding, packed, ""});
        cases.push_back({coding, packed.substr(0, packed.size() / 2), kEarly + coding + " stream"});
        cases.push_back({coding, packed + "8 bytes.", kPadded + coding + " stream"});
        cases.push_back({coding, list, kDamaged + coding + " stream is damaged"});
    }
    for (const auto& [coding, body, error] : cases) {
        SCOPED_TRACE(coding + ", " + std::to_string(body.size()) + " bytes");
        host.Put("list.xml", body);
        host.SetContentEncoding("list.xml", coding);
        const auto download = Fetch(host.address() + "list.xml");
        if (error.empty()) {
            EXPECT_EQ(download->error(), "");
            EXPECT_EQ(download->text(), list);
        } else {
            EXPECT_THAT(download->error(), testing::StartsWith(error));
            EXPECT_TRUE(download->bytes().empty());
        }
    }
}

// Each failure says what went wrong, in words that tell one kind of refusal from another.
TEST_F(DownloadTest, AFailureSaysWhy) {
    host.Redirect("circle", "/circle");
    host.Redirect("to-file", "file:///etc/passwd");
    EXPECT_EQ(Fetch(host.address() + "circle")->error(),
              "Number of redirects hit maximum amount: Maximum (10) redirects followed");
    EXPECT_THAT(Fetch(host.address() + "to-file")->error(), HasSubstr(R"(Protocol "file" not supported)"));
}

// A coded body shows the bytes that came of those that the host said it would send, as a plain one does.
TEST_F(DownloadTest, ASlowHostShowsProgressAndHoldsUpNeitherFramesNorOtherTransfers) {
    const std::string text(1000, 'x');
    host.Put("quick", "y");
    for (const std::string coding : {"", "gzip"}) {
        SCOPED_TRACE(coding);
        const std::string sent = coding.empty() ? text : Pack(text, Packing::Gzip);
        host.Put("slow", sent);
        host.SetContentEncoding("slow", coding);
        host.SetFault("slow", Fault::Stall);
        const auto slow = Download::Get(host.address() + "slow");
        // Worked out from whole bytes because the wait below compares with ==. The stalled host
        // sends half the body, rounded down: 500 of 1000 bytes give 0.5, while a body of 29 would
        // give 14/29.
        const auto half = static_cast<float>(static_cast<double>(sent.size() / 2) / static_cast<double>(sent.size()));
        ASSERT_TRUE(RunUntil([&] { return slow->progress() == half; }));
        EXPECT_EQ(Fetch(host.address() + "quick")->text(), "y");
        clock->Advance(3600);  // the far side does not live on the game's clock
        RunFrames();
        EXPECT_FALSE(slow->isDone());
        // The stalled transfer still counts as a job, so this wait gives up after 1 ms and returns
        // false.
        EXPECT_FALSE(Jobs::WaitUntilIdle(1ms));

        host.SetFault("slow", Fault::None);
        ASSERT_TRUE(Jobs::WaitUntilIdle());
        RunFrames();
        EXPECT_EQ(slow->text(), text);
    }
}

TEST_F(DownloadTest, CanBeGivenUpAtAnyMoment) {
    host.Put("slow", std::string(1000, 'x'));
    host.SetFault("slow", Fault::Stall);
    // Drops the handle at once. This transfer and the aborted one must both end, though the host
    // is still stalling, or the wait for idle jobs below would fail.
    Download::Get(host.address() + "slow").reset();
    const auto aborted = Download::Get(host.address() + "slow");
    aborted->Abort();
    EXPECT_TRUE(aborted->isDone());
    EXPECT_NE(aborted->error(), "");
    EXPECT_TRUE(Jobs::WaitUntilIdle(10s));
    RunFrames();

    // Waits for the first bytes so that the transfer is really under way when the engine restarts,
    // with the download still held here.
    const auto outliving = Download::Get(host.address() + "slow");
    ASSERT_TRUE(RunUntil([&] { return outliving->progress() > 0; }));
    RestartEngine();
}

TEST_F(DownloadTest, OnlyStreamingAssetsAreReadFromTheDiskAndNeverByAnAddress) {
    const std::string shipped = temp.Write("app/StreamingAssets/BundleData/a", "shipped");
    const std::string secret = temp.Write("secret", "secret");
    host.Redirect("to-file", "file://" + secret);
    host.Redirect("circle", "/circle");

    EXPECT_EQ(Fetch(DownloadSource::StreamingAsset("BundleData/a"))->text(), "shipped");
    EXPECT_EQ(Fetch(DownloadSource::StreamingAsset(shipped))->text(), "shipped");
    // Two levels above StreamingAssets is the folder that holds secret, so ../../secret names a
    // file that exists and is refused for where it lies. BundleData is a folder, not a file.
    for (const std::string& path : {secret, {"../../secret"}, {"BundleData"}, {"missing"}}) {
        EXPECT_NE(Fetch(DownloadSource::StreamingAsset(path))->error(), "") << path;
    }
    for (const std::string& url :
         {"file://" + secret, shipped, {}, host.address() + "to-file", host.address() + "circle"}) {
        EXPECT_NE(Fetch(url)->error(), "") << url;
    }
}

TEST_F(DownloadTest, ACertificateThatNobodyVouchesForIsRefused) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // The dates run from a minute ago to an hour ahead and the name is the host's address, which
    // leaves the missing trust to object to. The subject is its own issuer and signs with its own
    // key. Signing comes last because the signature covers the fields set before it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes("127.0.0.1").data(), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    server.Get("/", [](const auto&, auto& response) { response.set_content("forged", "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread thread([&] { server.listen_after_bind(); });
    // Declared after the thread so that it is destroyed first: the server must stop before the
    // thread's destructor joins it, or the join would not return.
    const ScopeExit stop([&] { server.stop(); });

    EXPECT_THAT(Fetch("https://127.0.0.1:" + std::to_string(port) + "/")->error(),
                HasSubstr("SSL certificate problem: self-signed certificate"));
}

TEST_F(DownloadTest, ScriptsPollIt) {
    host.Put("list.xml", "<servers/>");
    const std::string list = "'" + host.address() + "list.xml'";
    Lua(Format("good = Engine.Download.Get({0}) bad = Engine.Download.Get('ftp://x/')", list));
    // The list's body is 10 bytes long, so a bound of 10 lets it in and a bound of 9 does not.
    Lua(Format("fits = Engine.Download.Get({0}, 10) long = Engine.Download.Get({0}, 9)", list));
    ASSERT_TRUE(RunUntil(
        [&] { return LuaError("assert(good.isDone and bad.isDone and fits.isDone and long.isDone)").empty(); }));
    Lua("assert(good.error == nil and good.text == '<servers/>' and bad.error)");
    Lua("assert(fits.text == '<servers/>' and long.error:find('larger than 9 bytes'))");
    // A bound out of range raises an error in the call itself, unlike the ftp address above, which
    // gives a download that carries its error. 2^26 + 1 is 67108865.
    for (const char* bound : {"-1", "2^26 + 1"}) {
        EXPECT_THAT(LuaError(Format("Engine.Download.Get({0}, {1})", list, bound)), HasSubstr("from 0 to")) << bound;
    }
}

TEST(UrlTest, EscapesForAddressesAndForms) {
    EXPECT_EQ(EscapeUri("http://h/a b?p={\"0\":\"5%\"}&q=é"), "http://h/a%20b?p=%7B%220%22:%225%25%22%7D&q=%C3%A9");
    // An existing %20 stays while a raw space is escaped, so an address already escaped in part is
    // not escaped twice. EscapeUri above does turn a lone percent sign into %25.
    EXPECT_EQ(NormalizeUri("a%20b c\r\n"), "a%20b%20c%0D%0A");
    EXPECT_EQ(EscapeForm("a b+c&d=/"), "a+b%2Bc%26d%3D%2F");
    // %zz and the %4 before another percent sign are not whole hex codes, so they stay as written.
    EXPECT_EQ(UnescapeForm("a+b%2b%zz%4%2F"), "a b+%zz%4/");
}

}  // namespace
}  // namespace kavrix::test
