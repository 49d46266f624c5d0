/*
 * Downloads small text files from the patch host, parses them and passes each outcome on as one
 * `VersionState`. The Load functions differ only in address, size bound, parser and the state for
 * a refused text; `FetchAndParse` does the rest on top of `Fetch`, which waits frame by frame and
 * logs failures. The parsers work on plain text and leave their results in `ResourcesPath` and
 * `ResMgr`, so they can also be called without a download.
 */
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
    // The download gets the address with the time in it, while the log lines below name the plain
    // one. `fetched` is a reference kept across frames, so whoever awaits this must keep it alive
    // until the end.
    const auto download =
        std::make_shared<Download>(DownloadSource::Web(PatchFiles::FreshAddress(address)), bound.bytes);
    // At least one frame passes before the first look. A lost network ends the wait early, but a
    // download that is done by then still counts, since `isDone()` is asked first below.
    do {
        co_await NextFrame();
    } while (!download->isDone() && Reachability::IsReachable());
    if (!download->isDone()) {
        VQDebug::LogError(bound.failure(address, "the network is not reachable"));
    } else if (!download->error().empty()) {
        VQDebug::LogError(bound.failure(address, download->error()));
        // `text` stays empty here, so this flag is all that tells a refusal for size from a failed
        // transfer.
        fetched.tooLarge = download->tooLarge();
    } else {
        fetched.text = Trim(download->text());
    }
}

// What a list's parser makes of its text: nothing when it cannot be read, else whether the list lets the run go on.
using Reading = std::optional<bool> (*)(std::string_view);

// A file past its bound is refused as a damaged one is. A damaged one is logged as a failed one is, since a host that
// answers every address with a page of its own sends that page as a success.
Routine FetchAndParse(std::string address, DownloadBound bound, Reading read, VersionState whenRefused,
                      PatchFiles::Report report) {
    Fetched fetched;
    co_await Fetch(address, bound, fetched);
    // An empty file is still a text and goes on to the parser; only a fetch that brought none ends
    // here.
    if (!fetched.text) {
        report(fetched.tooLarge ? whenRefused : VersionState::Error);
        co_return;
    }
    const std::optional<bool> goesOn = read(*fetched.text);
    if (!goesOn) VQDebug::LogError(bound.failure(address, "its content cannot be read"));
    // Unreadable (nothing) and readable but refused (false) both give `whenRefused`; only the
    // first is logged. For the application version list, a damaged text and one that lists no
    // fitting version thus both report `UpdateApp`.
    report(goesOn.value_or(false) ? VersionState::Done : whenRefused);
}

// Copies one element's attributes into a record. An attribute that is absent leaves the field as
// it was, so when several elements share a name, the later ones overwrite only what they carry.
void FillRecord(PatchHostData& data, PatchHostData::Record record, const XmlAttributes& attributes) {
    for (const PatchHostData::Column& column : PatchHostData::Columns()) {
        const std::string* value = FindAttribute(attributes, column.attribute);
        // A column that does not belong to this record is passed over even if the element has it:
        // `Version` is for 2 | 4 = 6, and 6 & `kCurrent` (1) is 0, so a "Patch" element cannot set
        // it.
        if (!value || !(column.records & record)) continue;
        // An empty address is stored without a log line. It has the same effect as a refused one:
        // in the current record, `IsPatchAllDone` then answers false.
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
    // The parsers handed to `FetchAndParse` capture nothing, which is what lets them become a
    // plain `Reading` pointer that stays valid while the routine is suspended.
    const auto read = [](std::string_view text) -> std::optional<bool> {
        if (!ParsingPatchList(text)) return std::nullopt;
        ResourcesPath::ShowPatchData();
        return true;
    };
    return FetchAndParse(ResourcesPath::PatchHost() + "PatchHostList.xml", DownloadBounds::kPatchHostList, read,
                         VersionState::UpdateApp, std::move(report));
}

Routine PatchFiles::LoadZvkVersion(Report report) {
    return FetchAndParse(ResourcesPath::PatchAndroidVersion(), DownloadBounds::kAppVersionList, AcceptsApplication,
                         VersionState::UpdateApp, std::move(report));
}

Routine PatchFiles::LoadVersion(Report report) {
    const auto read = [](std::string_view text) {
        return ParsingVersionData(text) ? std::optional(true) : std::nullopt;
    };
    return FetchAndParse(ResourcesPath::PatchDefineVersion(), DownloadBounds::kDefineVersionFile, read,
                         VersionState::Error, std::move(report));
}

Routine PatchFiles::LoadBundleSize(Report report) {
    const auto read = [](std::string_view text) {
        return ResMgr::Instance().ParseBundleSizeFromString(text) ? std::optional(true) : std::nullopt;
    };
    return FetchAndParse(ResourcesPath::PatchHost() + ResourcesPath::GetAbPath() + "FileSize.txt",
                         DownloadBounds::kBundleSizeList, read, VersionState::Error, std::move(report));
}

// `text` is written once, at the end, and must outlive the routine. Until then it holds whatever
// the caller put there.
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
    // Preview and old elements may be missing without harm, as the result depends on the current
    // record alone. The records are filled in place, so a list that is refused for an absent
    // address has already changed them.
    read("Patch", *ResourcesPath::PatchData(), PatchHostData::kCurrent);
    read("PatchPreview", *ResourcesPath::PatchDataPreview(), PatchHostData::kPreview);
    read("PatchOld", *ResourcesPath::PatchDataOld(), PatchHostData::kOld);
    return ResourcesPath::PatchData()->IsPatchAllDone();
}

std::optional<bool> PatchFiles::AcceptsApplication(std::string_view text) {
    const XmlElements list(text);
    if (!list.error().empty()) return std::nullopt;
    const std::string application = ConfigGeneral::ApplicationVersion();
    // One fitting entry is enough, and entries without a "version" are passed over. A readable
    // list with no "ver" at all gives false, a refusal, not nothing.
    return std::ranges::any_of(list.Named("ver"), [&](const XmlAttributes* attributes) {
        const std::string* listed = FindAttribute(*attributes, "version");
        return listed && Utils::CheckVersionGreatThen(application, *listed);
    });
}

bool PatchFiles::ParsingVersionData(std::string_view text) {
    const XmlElements file(text);
    const std::vector<const XmlAttributes*> versions = file.Named("ver");
    // Only the first "ver" element counts. Without one, or without its "DefineVer", the old
    // `sVersionTag` stays.
    const std::string* tag = versions.empty() ? nullptr : FindAttribute(*versions.front(), "DefineVer");
    if (tag) ResMgr::Instance().sVersionTag = *tag;
    return tag != nullptr;
}

}  // namespace kavrix
