/*
 * Works through a table of stages, each a single bundle or a folder of them, with one request open
 * at a time. Plan must come first, because it fills the list of needed downloads that decides
 * which bundles count towards the totals. Update then begins a stage, polls its request until the
 * last bundle has been taken, and closes the stage in a call of its own. A bundle that has arrived
 * goes to the stage's deliver function and its hash to the ledger, before the next name is
 * requested.
 */
#include "content/update/startup_bundles.h"

#include "content/resources/asset_bundle_manager.h"
#include "content/resources/res_mgr.h"
#include "content/resources/resources_path.h"
#include "core/vq_debug.h"
#include "engine/web/reachability.h"
#include "world/map/map_manager.h"

namespace kavrix {

// One bundle, or a folder of them. In the messages {0} is a bundle's name and {1} its error.
struct StartupBundles::Stage {
    const char* name;
    const char* timingName;
    const char* missingMessage;  // or null
    const char* failureMessage;
    // Null where the bundle is only requested and no owner here keeps it.
    void (*deliver)(const std::string& name, std::shared_ptr<AssetBundleOP> bundle) = nullptr;

    // Of one bundle: the bar's text while it is downloaded. The next number is that for loading it.
    int downloadTextID = 0;
    // Of a folder: the kilobytes that it has to download.
    float (BundleLedger::*folderSize)() const = nullptr;
    // Chooses the log level of missingMessage alone; the error box appears in either case.
    bool missingIsError = false;
};

namespace {

constexpr int kCountText = 2;
constexpr int kSizeText = 4;
constexpr const char* kPlainFailure = "Bundle {0} Error, {1}";

// The ResMgr member is a template argument, so each instance is a plain function that fits the
// deliver pointer of the table.
template <auto handle>
void KeepIn(const std::string&, std::shared_ptr<AssetBundleOP> bundle) {
    ResMgr::Instance().*handle = std::move(bundle);
}

void DeliverDesign(const std::string&, std::shared_ptr<AssetBundleOP> bundle) {
    GameData::Instance().LoadDesignDataFromBundle(std::move(bundle));
}

void DeliverMaps(const std::string& name, std::shared_ptr<AssetBundleOP> bundle) {
    // The scene stage delivers every bundle of its folder through here, but only these two names
    // have a receiver in MapManager.
    if (name == ResourcesPath::mpcPath()) MapManager::Instance().LoadMpcAssetBundle(bundle);
    if (name == ResourcesPath::naviPath()) MapManager::Instance().LoadNaviAssetBundle(bundle);
}

// The order of the rows is the order of the requests. A single bundle gives its download text and
// uses the next number for loading, so "unload" shows 301 or 302; a folder gives 0 and a size
// function instead.
constexpr StartupBundles::Stage kStages[] = {
    {"unload", "Lua Script",
     "==== Error, No Lua Script Bundle ====", "==== Error, LuaScript {1} ====", KeepIn<&ResMgr::LuaBundleOP>, 301},
    {"customfont", "Font", "==== Error, No customfont Bundle ====", kPlainFailure, KeepIn<&ResMgr::FontBundleOP>, 303},
    {"uitexture", "Main UI", "==== Error, No uitexture Bundle ====", kPlainFailure, KeepIn<&ResMgr::MainUIBundleOP>,
     305},
    {"uifx", "UI FX", "==== Error, No uifx Bundle ====", kPlainFailure, KeepIn<&ResMgr::UIParticleOP>, 307},
    {"icon", "Icon", nullptr, kPlainFailure, KeepIn<&ResMgr::IconBundleOP>, 309},
    {"design", "Design", "==== Error, No Design Bundle ====", kPlainFailure, DeliverDesign, 311},
    {"performance", "Performance", "==== Error, No performance Bundle ====", "==== Error, Performance {1} ====",
     KeepIn<&ResMgr::PerformanceOP>, 313, nullptr, true},
    {"avatar/", "Avatar", "==== Error, No avatar {0} Bundle ====", "==== Error, Avatar {0} {1} ====", nullptr, 0,
     &BundleLedger::AvatarBundleSize, true},
    {"fx/", "FX", "==== Error, No fx {0} Bundle ====", "==== Error, fx {0} {1} ====", nullptr, 0,
     &BundleLedger::FXBundleSize, true},
    {"scene/", "Scene Prefab", "==== Error, No scene_prefab {0} Bundle ====", "==== Error, ScenePrefab {0} {1} ====",
     DeliverMaps, 0, &BundleLedger::SceneBundleSize, true},
    {"sound", "Sound", "==== Error, No Sound Bundle ====", "==== Error, Sound Bundle {1} ====", nullptr, 315},
};

std::vector<std::string> BundlesOf(const StartupBundles::Stage& stage) {
    // A stage without a size function is a single bundle, and its name is the whole list. A
    // folder's list may be empty, and then the stage ends without a request.
    if (!stage.folderSize) return {stage.name};
    const ResMgr& ledger = ResMgr::Instance();
    return stage.name == ResourcesPath::ScenePath() ? ledger.GetSceneFileList()
                                                    : ledger.GetNeedUpdateFileList(stage.name);
}

}  // namespace

float StartupBundles::Plan() {
    BundleLedger::BundleSizes NeedLoadDatas;
    // Only the downloads are kept; the list of bundles that merely have to be loaded is dropped on
    // return.
    ResMgr::Instance().CheckAllNeedDownloadFiles(NeedUpdateDatas, NeedLoadDatas);
    return ResMgr::Instance().TotalNeedBundleSize();
}

// The caller has to stop at true, since _stage then lies one past the table and the next call
// would read beyond it.
bool StartupBundles::Update() {
    const Stage& stage = kStages[_stage];
    // A stage takes at least two calls: the first begins it, and one that finds no open request
    // ends it.
    if (!std::exchange(_stageBegun, true)) {
        BeginStage(stage);
    } else if (CurReq) {
        if (AwaitRequest(stage)) TakeBundle(stage);
    } else {
        UpdateScreen::SetBar(1);
        _timer.TakeCostTime(stage.timingName);
        _stageBegun = false;
        ++_stage;
    }
    return _stage == std::size(kStages);
}

void StartupBundles::BeginStage(const Stage& stage) {
    // The time up to the first stage belongs to the step before the bundles, so it is noted here
    // and does not go into "Lua Script".
    if (_stage == 0) _timer.TakeCostTime("BundleSize");
    UpdateScreen::SetBar(0);
    _fFakeProgress = _DownloadedSubSize = 0;
    WaitReqBundleNames = BundlesOf(stage);
    ProcessReqBundleIndex = 0;
    if (!WaitReqBundleNames.empty()) Request(stage);
}

void StartupBundles::Request(const Stage& stage) {
    const std::string& name = currentName();
    // A bundle that needs no download gets size 0, which keeps it out of the kilobyte totals and
    // selects the loading text.
    _CurrentDownloadSize = NeedUpdateDatas.contains(name) ? ResMgr::Instance().GetBundleSizeinKB(name) : 0;
    CurReq = AssetBundleManager::Request(name);
    if (CurReq) return;
    if (stage.missingMessage) {
        const std::string message = Format(stage.missingMessage, name);
        stage.missingIsError ? VQDebug::LogError(message) : VQDebug::Log(message);
    }
    _screen.ShowError();
}

// True when the bundle has arrived.
bool StartupBundles::AwaitRequest(const Stage& stage) {
    if (CurReq->isDone()) {
        if (CurReq->error().empty()) return true;
        VQDebug::LogErrorFormat(stage.failureMessage, currentName(), CurReq->error());
        _screen.ShowError();
    } else if (!Reachability::IsReachable()) {
        // The connection matters only while the request is unfinished; a bundle that has arrived
        // is taken even if the network has gone since.
        _screen.ShowError();
    } else if (stage.folderSize) {
        ShowFolderProgress(stage, _CurrentDownloadSize * CurReq->progress());
    } else {
        CheckFakeProgress(stage, false);
    }
    return false;
}

void StartupBundles::TakeBundle(const Stage& stage) {
    // The reference stays with the finished bundle's entry even after the index moves on, so the
    // count below still asks about the right name.
    const std::string& name = currentName();
    if (stage.deliver) stage.deliver(name, CurReq->bundleOP());
    ResMgr::Instance().UpdateBundleHash(name, AssetBundleManager::Instance()->GetBundleHash(name));

    const bool isLast = ++ProcessReqBundleIndex == WaitReqBundleNames.size();
    _DownloadedSize += _CurrentDownloadSize;
    _DownloadedSubSize += _CurrentDownloadSize;
    // A folder counts as one item, added with its last bundle, whereas a single bundle counts only
    // if it had to be downloaded.
    if (isLast && (stage.folderSize || NeedUpdateDatas.contains(name))) ++_DownloadedCount;
    // The bundle's size has just been added to the totals, so the unfinished part must be 0 or it
    // would count twice. This also has to precede Request, which overwrites _CurrentDownloadSize.
    stage.folderSize ? ShowFolderProgress(stage, 0) : CheckFakeProgress(stage, true);

    if (!isLast) return Request(stage);
    UpdateScreen::SetBar(1);
    // Without an open request, the next Update closes the stage.
    CurReq = nullptr;
}

void StartupBundles::CheckFakeProgress(const Stage& stage, bool bDone) {
    // Real progress is shown only for a counted download that does not come from the streaming
    // assets; everything else gets the creeping bar and the loading text.
    if (_CurrentDownloadSize > 0 && !CurReq->bIsLoadStreamingAsset) {
        UpdateScreen::SetBar(CurReq->progress());
        return ShowTotals(stage.downloadTextID, bDone ? 0 : _CurrentDownloadSize * CurReq->progress());
    }
    UpdateScreen::SetBar(GetNextFakeProgress());
    UpdateScreen::SetTexts(
        UpdateScreen::Text(stage.downloadTextID + 1, _DownloadedCount, ResMgr::Instance().NeedDownloadCount()));
}

void StartupBundles::ShowFolderProgress(const Stage& stage, float unfinished) const {
    const float folderSize = (ResMgr::Instance().*stage.folderSize)();
    // Leaves the bar and texts as they are for a bundle that is not a download, and keeps the
    // division below from a folder size of 0.
    if (_CurrentDownloadSize <= 0 || folderSize <= 0) return;
    // With 300 KB of an 800 KB folder finished and half of a 200 KB bundle in, the bar stands at
    // (300 + 100) / 800, or 0.5.
    UpdateScreen::SetBar((_DownloadedSubSize + unfinished) / folderSize);
    ShowTotals(kCountText, unfinished);
}

void StartupBundles::ShowTotals(int barTextID, float unfinished) const {
    const ResMgr& ledger = ResMgr::Instance();
    // The first text counts finished items against all needed ones; the second adds the unfinished
    // part to the kilobytes of every stage so far.
    UpdateScreen::SetTexts(UpdateScreen::Text(barTextID, _DownloadedCount, ledger.NeedDownloadCount()),
                           UpdateScreen::Text(kSizeText, _DownloadedSize + unfinished, ledger.TotalNeedBundleSize()));
}

// A load reports no progress worth showing, so the bar creeps up and then wavers short of its end.
float StartupBundles::GetNextFakeProgress() {
    _fFakeProgress += 0.02f;
    // Steps of 0.02 lead from 0.98 to 1.00, which is over the limit and falls back to 0.92, so the
    // bar repeats 0.92 to 0.98 until the stage ends.
    if (_fFakeProgress > 0.99f) _fFakeProgress = 0.92f;
    return _fFakeProgress;
}

}  // namespace kavrix
