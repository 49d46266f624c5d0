// The profiles of the voice rooms' hosts. A list begins with the number of texts that follow.
#include "app/process/base_proc_lua.h"
#include "app/services/services_types.h"
#include "engine/reflect/type.h"
#include "platform/services/real_time_voice_platform.h"

namespace kavrix {
namespace {

using Text = const std::string&;

RealTimeVoicePlatform& Hosts() { return RealTimeVoicePlatform::Instance(); }

// The size is turned into text before the insertion, so the number does not count itself: two
// texts come back as "2" and the two, an empty list as just "0".
TextList Counted(TextList texts) {
    texts.insert(texts.begin(), std::to_string(texts.size()));
    return texts;
}

// An unknown host gives no list at all, which differs from a known host without photos, whose list
// begins with "8".
std::optional<TextList> GetAnchorInfo(Text hostID) {
    const std::optional<HostInfo> host = Hosts().GetHostInfo(hostID);
    if (!host) return std::nullopt;
    // The order is the contract, since the values carry no names: eight fixed texts, then the
    // photos, whose number varies and which must therefore stay last. Three photos make "11" and
    // eleven texts.
    TextList texts{hostID,     host->height, host->weight,    host->measurements,
                   host->like, host->area,   host->loverType, host->signature};
    texts.insert(texts.end(), host->photoList.begin(), host->photoList.end());
    return Counted(std::move(texts));
}

void SetHostInfo(Text hostID, Text height, Text weight, Text measurements, Text like, Text area, Text loverType,
                 Text signature) {
    Hosts().SetHostInfo(hostID, height, weight, measurements, like, area, loverType, signature);
}

}  // namespace

void DescribeVoiceHostServices(Type<BaseProcLua>& type) {
    // DeleteRecentImage is described twice, by host and index or by download key alone.
    type.Static("SyncAllHostInfo", [] { Hosts().SyncAllHostInfo(); })
        .Static("GetAnchorInfo", &GetAnchorInfo)
        .Static("GetRecentImageURLList", [](Text hostID) { return Counted(Hosts().GetRecentImageURLList(hostID)); })
        .Static("SetHostInfo", &SetHostInfo)
        .Static("CommitHostInfo", [](Text hostID) { Hosts().CommitHostInfo(hostID); })
        .Static("DeleteRecentImage", [](Text hostID, int index) { Hosts().DeleteRecentImage(hostID, index); })
        .Static("DeleteRecentImage", [](Text downloadKey) { Hosts().DeleteRecentImage(downloadKey); });
}

}  // namespace kavrix
