/*
 * Keeps one shared XML store per file or text asset in a single map, making it on the first
 * request and handing out that same store afterwards. Both kinds live in the one map, told apart
 * by a key prefix. Purge drops only the map's hold: whoever still has the store keeps it, and the
 * next request makes a fresh one.
 */
#include "content/design/xml_data_mgr.h"

#include "engine/assets/text_asset.h"
#include "engine/base/engine_log.h"
#include "engine/base/per_run.h"

namespace kavrix {
namespace {

// A file "shop" is kept under "A_shop" and an asset "shop" under "B_shop", so neither finds the
// other's store.
std::string KeyOf(const std::string& file) { return "A_" + file; }
std::string KeyOf(const TextAsset& asset) { return "B_" + asset.name(); }

bool CheckGiven(const TextAsset* asset) {
    if (!asset) EngineLog::Info("[Err][XMLDataMgr] TextAsset is NULL !!");
    return asset != nullptr;
}

}  // namespace

XMLDataMgr& XMLDataMgr::Instance() { return PerRun<XMLDataMgr>(); }

std::shared_ptr<XMLData> XMLDataMgr::GetXMLData(const std::string& szFile) {
    // Indexing adds an empty slot for a new key, and the reference lets the next line fill it in
    // place.
    std::shared_ptr<XMLData>& store = _dicXMLData[KeyOf(szFile)];
    if (!store) store = std::make_shared<XMLData>(szFile);
    return store;
}

std::shared_ptr<XMLData> XMLDataMgr::GetXMLData(const TextAsset* oTxtAsset) {
    if (!CheckGiven(oTxtAsset)) return nullptr;
    std::shared_ptr<XMLData>& store = _dicXMLData[KeyOf(*oTxtAsset)];
    if (!store) store = std::make_shared<XMLData>(oTxtAsset);
    return store;
}

void XMLDataMgr::Purge(const std::string& szFile) { _dicXMLData.erase(KeyOf(szFile)); }

void XMLDataMgr::Purge(const TextAsset* oTxtAsset) {
    if (CheckGiven(oTxtAsset)) _dicXMLData.erase(KeyOf(*oTxtAsset));
}

}  // namespace kavrix
