/*
 * Reads the build's version and time once per run and serves them from that stored copy. The first
 * getter called builds BuildInfo, which reads the whole XML before it returns; the string getters
 * hand out references into it.
 */
#include "content/design/vq_build_info.h"

#include "content/design/xml_data_mgr.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"

namespace kavrix {
namespace {

struct BuildInfo {
    BuildInfo() {
        constexpr int kTagsPerRound = 1000;
        const auto store = XMLDataMgr::Instance().GetXMLData(Resources::Load<TextAsset>("_buildInfo.xml").get());
        // Without a store the strings stay empty and the number 0; the id is then empty too, not a
        // bare "ver:".
        if (!store) return;
        while (!store->IsReadyQuantum(kTagsPerRound)) continue;
        time = store->readString(VqBuildInfo::tagBuildTime());
        versionNumber = store->readInt(VqBuildInfo::tagVerNumver());
        version = store->readString(VqBuildInfo::tagVer());
        // Version "1.2" gives the id "ver:1.2".
        id = Format("ver:{0}", version);
    }

    std::string time;
    std::string version;
    std::string id;
    int versionNumber = 0;
};

}  // namespace

const std::string& VqBuildInfo::buildTime() { return PerRun<BuildInfo>().time; }
const std::string& VqBuildInfo::Version() { return PerRun<BuildInfo>().version; }
int VqBuildInfo::VersionNumber() { return PerRun<BuildInfo>().versionNumber; }
const std::string& VqBuildInfo::BuildID() { return PerRun<BuildInfo>().id; }

}  // namespace kavrix
