// The connection to the game server, the checks against the patch host, and the lists of servers and announcements.
#include "app/process/base_proc_lua.h"
#include "app/services/services_types.h"
#include "content/design/xml_elements.h"
#include "content/resources/asset_bundle_manager.h"
#include "content/resources/download_bounds.h"
#include "core/vq_debug.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/reflect/type.h"
#include "net/flash_request.h"
#include "net/net_agent.h"
#include "net/net_receiver_lua.h"

namespace kavrix {
namespace {

// The attributes are numbered from 1: svr1 to svr10.
constexpr int kServersPerAnnouncement = 10;

// One element of a list.
class Record {
public:
    explicit Record(const XmlAttributes& attributes) : _attributes(attributes) {}

    // An attribute that is missing reads the same as an empty one. Where the difference matters,
    // RequiredText asks for the attribute itself.
    std::string Text(std::string_view name) const {
        const std::string* text = FindAttribute(_attributes, name);
        return text ? *text : "";
    }
    template <class T = int>
    std::optional<T> Number(std::string_view name) const {
        return ParseInteger<T>(Text(name));
    }

    // Only absence throws here; an attribute that is present but empty passes.
    std::string RequiredText(std::string_view name) const {
        if (!FindAttribute(_attributes, name)) throw std::invalid_argument(Format("\"{0}\" is missing", name));
        return Text(name);
    }
    // Missing and malformed numbers throw different messages, so that the fault in a list can be
    // told from the text.
    int RequiredNumber(std::string_view name) const {
        const std::optional<int> number = ParseInteger(RequiredText(name));
        if (!number) throw std::invalid_argument(Format("\"{0}\" is not an integer", name));
        return *number;
    }

private:
    // A reference into the parsed document: a record is good only during the call that delivers it
    // and must not be kept.
    const XmlAttributes& _attributes;
};

// A list past its bound is refused before it is parsed, as one that is no XML.
void ForEachRecord(std::string_view text, const DownloadBound& bound, std::string_view element,
                   const std::function<void(Record)>& deliver) {
    // A text of exactly the bound's size is still accepted.
    if (text.size() > bound.bytes) {
        const std::string refusal =
            Format("Refused {0}: {1} bytes, more than {2}", bound.file, text.size(), bound.bytes);
        VQDebug::LogError(refusal);
        throw std::invalid_argument(refusal);
    }
    // The document has to outlive the loop below, because each record refers to attributes that it
    // owns.
    const XmlElements document(text);
    if (!document.error().empty()) throw std::invalid_argument("the list is not XML: " + document.error());
    // Records go out one at a time, so when deliver throws at the third, the first two have
    // already been handed on.
    for (const XmlAttributes* attributes : document.Named(element)) deliver(Record(*attributes));
}

// Every field is required. A server that lacks one, or whose number is no integer, ends the whole
// parse with an exception, and the servers before it have by then been added to the window.
void ParsingServerList(const Value& Wnd_LoginGame, std::string_view text) {
    ForEachRecord(text, DownloadBounds::kServerList, "server", [&](Record server) {
        Util::CallMethod("WndForm_LoginGame", "AddServerList", Wnd_LoginGame, server.RequiredNumber("id"),
                         server.RequiredText("name"), server.RequiredText("ip"), server.RequiredNumber("port"),
                         server.RequiredNumber("serverstatus"), server.RequiredNumber("recommand"));
    });
}

// One script function takes both the announcements and the end of the list; isEnd tells them
// apart.
template <class... Fields>
void UpdateAnnouncementData(bool isEnd, const Fields&... fields) {
    Util::CallMethod("ProcessBase", "UpdateAnnouncementData", Value(), isEnd, fields...);
}

// More lenient than the server list: an announcement without a usable id is skipped, and the other
// fields fall back to an empty text or 0, so one bad entry does not stop those after it.
void DeliverAnnouncement(Record notice) {
    const std::optional<int> id = notice.Number("id");
    if (!id) return;
    std::vector<int> servers;
    // The list has ten entries whatever the announcement names; a place that is missing or no
    // integer holds 0. With only svr1="7" it is 7 and nine zeros.
    for (int n = 1; n <= kServersPerAnnouncement; ++n)
        servers.push_back(notice.Number(Format("svr{0}", n)).value_or(0));
    // The two times are read as unsigned 32-bit numbers, so values above 2147483647 still parse,
    // which they would not as int.
    UpdateAnnouncementData(false, *id, notice.Text("btn"), notice.Text("title"), notice.Text("time"),
                           notice.Text("explain"), notice.Number("bnew").value_or(0), notice.Text("webSite"),
                           notice.Number<std::uint32_t>("starttime").value_or(0),
                           notice.Number<std::uint32_t>("endtime").value_or(0), servers);
}

// The closing call carries isEnd and placeholder fields. It also follows a list with no
// announcements, but not one that was refused or is no XML, since ForEachRecord throws first.
void ParsingAnnouncement(std::string_view text) {
    ForEachRecord(text, DownloadBounds::kAnnouncements, "announcement", DeliverAnnouncement);
    UpdateAnnouncementData(true, 0, "", "", "", "", 0, "", 0, 0, Value());
}

bool NetAgent_Connect(const std::string& host, int port, NetAgent::Request first_Pkt) {
    return NetAgent::Instance().Connect(host, port, std::move(first_Pkt));
}

// The callback captures nothing and looks the receiver up when it is called, so it holds no
// reference that could go stale.
void NetAgent_SetAutoConnect(bool bAuto) {
    NetAgent::Instance().SetAutoConnect(bAuto, [] { NetReceiverLua::Instance().AutoConnectFail(); });
}

}  // namespace

void DescribeNetworkServices(Type<BaseProcLua>& type) {
    type.Static("NetAgent_IsConnected", [] { return NetAgent::Instance().IsConnected(); })
        .Static("NetAgent_DisConnect", [](bool isClientDrive) { NetAgent::Instance().Disconnect(isClientDrive); })
        .Static("NetAgent_Connect", &NetAgent_Connect)
        .Static("NetAgent_Send", [](NetAgent::Request request) { NetAgent::Instance().Send(std::move(request)); })
        .Static("NetAgent_SetAutoConnect", &NetAgent_SetAutoConnect)
        .Static("CheckAPPVersion_Timming", [] { AssetBundleManager::Instance()->CheckAppVersion(); })
        .Static("CheckMainBundleHash_Timming", [] { AssetBundleManager::Instance()->InitCheckMainManifest(); })
        .Static("ParsingServerList", &ParsingServerList)
        .Static("ParsingAnnouncement", &ParsingAnnouncement);
}

}  // namespace kavrix
