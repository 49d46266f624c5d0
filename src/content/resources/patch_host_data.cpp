/*
 * One table of columns drives all that is done with a host record: the check for completeness, the
 * log and the fields shown to scripts, and the list's parser reads by it too. A new field
 * therefore needs a row here, or none of them will see it.
 */
#include "content/resources/patch_host_data.h"

#include <algorithm>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/reflect/type.h"

namespace kavrix {

std::span<const PatchHostData::Column> PatchHostData::Columns() {
    using D = PatchHostData;
    // Rows that name neither flag nor records are addresses of the current and preview records.
    // The old record takes just the versions and the two version list addresses, the rows whose
    // mask has 4 in it.
    static constexpr unsigned kAll = kCurrent | kPreview | kOld;
    static constexpr Column kColumns[] = {
        {&D::Version, "Version", "Version", "Version        : {0}", false, kPreview | kOld},
        {&D::VersionAndroid, "VersionAndroid", "VersionAndroid", "Version Android: {0}", false, kPreview | kOld},
        {&D::PatchHostAndroid, "PatchHostAndroid", "AndroidBundleAddress", "Android Bundle : {0}"},
        {&D::PatchAndroidVersion, "PatchAndroidVersion", "AndroidVersionAddress", "Android Version: {0}", true, kAll},
        {&D::VersionIOS, "VersionIOS", "VersionIOS", "Version IOS    : {0}", false, kPreview | kOld},
        {&D::PatchHostIOS, "PatchHostIOS", "IOSBundleAddress", "IOS Bundle     : {0}"},
        {&D::PatchIOSVersion, "PatchIOSVersion", "IOSVersionAddress", "IOS Version    : {0}", true, kAll},
        {&D::PatchAnnounce, "PatchAnnounce", "AnnouncementAddress", "Announce       : {0}"},
        {&D::PatchDefineVersion, "PatchDefineVersion", "DefineVersionAddress", "DefineVersion  : {0}"},
        {&D::PatchServerList, "PatchServerList", "serverlistAddress", "ServerList     : {0}"},
    };
    return kColumns;
}

// Versions are left out of the check, as the current record never gets them from the list. One
// empty address, even of the other platform, makes this false.
bool PatchHostData::IsPatchAllDone() const {
    return std::ranges::none_of(Columns(), [this](const Column& c) { return c.isAddress && (this->*c.field).empty(); });
}

void PatchHostData::ShowPatchData() const {
    for (const Column& column : Columns()) EngineLog::Info(Format(column.logLine, this->*column.field));
}

void PatchHostData::Describe(Type<PatchHostData>& type) {
    type.Extends<Object>()
        .Method("IsPatchAllDone", &PatchHostData::IsPatchAllDone)
        .Method("ShowPatchData", &PatchHostData::ShowPatchData);
    // Scripts see the field's own name, not the list's attribute: `PatchHostAndroid`, not
    // "AndroidBundleAddress".
    for (const Column& column : Columns()) type.Field(column.name, column.field, Script);
}

}  // namespace kavrix
