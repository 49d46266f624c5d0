#include "pack/patch_lists.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>
#include <vector>

namespace kavrix::pack {
namespace {

constexpr const char* kVersionList = "AppVersionList.xml";
constexpr const char* kDefineVersion = "DefineVersion.xml";
constexpr const char* kServerList = "ServerList.xml";
constexpr const char* kAnnouncements = "Announcement.xml";
constexpr std::size_t kCdnVersionDigits = 8;

using Attributes = std::vector<std::pair<const char*, std::string>>;

// A document with one element below its root, or with none.
std::string XmlList(const char* root, const char* element = nullptr, const Attributes& attributes = {}) {
    pugi::xml_document document;
    pugi::xml_node node = document.append_child(root);
    if (element) node = node.append_child(element);
    for (const auto& [name, value] : attributes) node.append_attribute(name) = value.c_str();
    std::ostringstream text;
    document.save(text, "  ", attributes.size() > 1 ? pugi::format_indent_attributes : pugi::format_indent);
    return text.str();
}

}  // namespace

FileSet MakePatchLists(const std::string& baseAddress, const PackSettings& settings) {
    const Attributes addresses{
        {"AndroidBundleAddress", baseAddress},
        {"AndroidVersionAddress", baseAddress + kVersionList},
        {"IOSBundleAddress", baseAddress},
        {"IOSVersionAddress", baseAddress + kVersionList},
        {"AnnouncementAddress", baseAddress + kAnnouncements},
        {"DefineVersionAddress", baseAddress + kDefineVersion},
        {"serverlistAddress", baseAddress + kServerList},
    };
    return {
        {"PatchHostList.xml", XmlList("PatchHostList", "Patch", addresses)},
        {kVersionList, XmlList("versions", "ver", {{"version", settings.minimumVersion}})},
        {kDefineVersion, XmlList("versions", "ver", {{"DefineVer", settings.contentVersion}})},
        {kServerList, XmlList("servers")},
        {kAnnouncements, XmlList("announcements")},
    };
}

std::string MakeSizeList(const FileSet& bundles, const Hash128& manifestHash) {
    std::string list;
    for (const auto& [name, bytes] : bundles) list += fmt::format("{}:{},", name, bytes.size());
    return list + "CDNVersion:" + manifestHash.ToString().substr(0, kCdnVersionDigits);
}

}  // namespace kavrix::pack
