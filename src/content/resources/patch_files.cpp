#include "content/resources/patch_files.h"

#include <algorithm>

#include "app/settings/config_general.h"
#include "content/design/xml_elements.h"
#include "content/resources/download_bounds.h"
#include "content/resources/res_mgr.h"
#include "content/resources/resources_path.h"
#include "core/time/game_time.h"
#include "core/util/utils.h"
#include "core/vq_debug.h"
#include "engine/base/text.h"
#include "engine/web/download.h"
#include "engine/web/reachability.h"
#include "engine/web/url.h"

namespace kavrix {
namespace {

// What a fetch brought: nothing when it failed or the network went, or a text that may have been refused for its size.
struct Fetched {
    std::optional<std::string> text;
    bool tooLarge = false;
};

// A failure is logged here, once, with the address and the transfer's own words.
Routine Fetch(std::string address, DownloadBound bound, Fetched& fetched) {
    const auto download =
        std::make_shared<Download>(DownloadSource::Web(PatchFiles::FreshAddress(address)), bound.bytes);
    do {
        co_await NextFrame();
    } while (!download->isDone() && Reachability::IsReachable());
    if (!download->isDone()) {
        VQDebug::LogError(bound.failure(address, "the network is not reachable"));
    } else if (!download->error().empty()) {
        VQDebug::LogError(bound.failure(address, download->error()));
        fetched.tooLarge = download->tooLarge();
    } else {
        fetched.text = Trim(download->text());
    }
}

// A file past its bound is refused as a damaged one is.
Routine FetchAndParse(std::string address, DownloadBound bound, bool (*parse)(std::string_view),
                      VersionState whenRefused, PatchFiles::Report report) {
    Fetched fetched;
    co_await Fetch(address, bound, fetched);
    report(fetched.tooLarge       ? whenRefused
           : !fetched.text        ? VersionState::Error
           : parse(*fetched.text) ? VersionState::Done
                                  : whenRefused);
}

void FillRecord(PatchHostData& data, PatchHostData::Record record, const XmlAttributes& attributes) {
    for (const PatchHostData::Column& column : PatchHostData::Columns()) {
        const std::string* value = FindAttribute(attributes, column.attribute);
        if (!value || !(column.records & record)) continue;
        const bool refused = column.isAddress && !value->empty() && !IsWebAddress(*value);
        if (refused) VQDebug::LogErrorFormat("PatchHostList: {0} is not an http or https address", column.attribute);
        data.*column.field = refused ? "" : *value;
    }
}

}  // namespace

std::string PatchFiles::FreshAddress(const std::string& address) {
    return Format("{0}?v={1}", address, GameTime::getNowTimeStamp());
}

Routine PatchFiles::LoadPatchList(Report report) {
    const auto parse = [](std::string_view text) {
        if (!ParsingPatchList(text)) return false;
        ResourcesPath::ShowPatchData();
        return true;
    };
    return FetchAndParse(ResourcesPath::PatchHost() + "PatchHostList.xml", DownloadBounds::kPatchHostList, parse,
                         VersionState::UpdateApp, std::move(report));
}

Routine PatchFiles::LoadZvkVersion(Report report) {
    return FetchAndParse(ResourcesPath::PatchAndroidVersion(), DownloadBounds::kAppVersionList, ParsingZvkVersion,
                         VersionState::UpdateApp, std::move(report));
}

Routine PatchFiles::LoadVersion(Report report) {
    return FetchAndParse(ResourcesPath::PatchDefineVersion(), DownloadBounds::kDefineVersionFile, ParsingVersionData,
                         VersionState::Error, std::move(report));
}

Routine PatchFiles::LoadBundleSize(Report report) {
    const auto parse = [](std::string_view text) { return ResMgr::Instance().ParseBundleSizeFromString(text); };
    return FetchAndParse(ResourcesPath::PatchHost() + ResourcesPath::GetAbPath() + "FileSize.txt",
                         DownloadBounds::kBundleSizeList, parse, VersionState::Error, std::move(report));
}

Routine PatchFiles::FetchAppVersionList(std::optional<std::string>& text) {
    Fetched fetched;
    co_await Fetch(ResourcesPath::PatchAndroidVersion(), DownloadBounds::kAppVersionList, fetched);
    text = std::move(fetched.text);
}

bool PatchFiles::ParsingPatchList(std::string_view text) {
    const XmlElements list(text);
    if (!list.error().empty()) return false;
    const auto read = [&](const char* element, PatchHostData& data, PatchHostData::Record record) {
        for (const XmlAttributes* attributes : list.Named(element)) FillRecord(data, record, *attributes);
    };
    read("Patch", *ResourcesPath::PatchData(), PatchHostData::kCurrent);
    read("PatchPreview", *ResourcesPath::PatchDataPreview(), PatchHostData::kPreview);
    read("PatchOld", *ResourcesPath::PatchDataOld(), PatchHostData::kOld);
    return ResourcesPath::PatchData()->IsPatchAllDone();
}

std::optional<bool> PatchFiles::AcceptsApplication(std::string_view text) {
    const XmlElements list(text);
    if (!list.error().empty()) return std::nullopt;
    const std::string application = ConfigGeneral::ApplicationVersion();
    return std::ranges::any_of(list.Named("ver"), [&](const XmlAttributes* attributes) {
        const std::string* listed = FindAttribute(*attributes, "version");
        return listed && Utils::CheckVersionGreatThen(application, *listed);
    });
}

bool PatchFiles::ParsingVersionData(std::string_view text) {
    const XmlElements file(text);
    const std::vector<const XmlAttributes*> versions = file.Named("ver");
    const std::string* tag = versions.empty() ? nullptr : FindAttribute(*versions.front(), "DefineVer");
    if (tag) ResMgr::Instance().sVersionTag = *tag;
    return tag != nullptr;
}

}  // namespace kavrix
