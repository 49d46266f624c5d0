/*
 * Builds one figure per career in small steps and lends clones of it. LoadCareerSetting fills the
 * career records and picks the first; GeneratorCareerModel then works on the current career until
 * it is built or out of time, and CheckNextCareer names the next. Zero as the current career means
 * that nothing is left to do. When assets that a figure wears are destroyed, records and figures
 * are dropped together and the whole course starts again.
 */
#include "presentation/characters/pools/career_model_pool.h"

#include <algorithm>

#include "app/lua/util.h"
#include "content/content_hooks.h"
#include "content/design/game_data.h"
#include "content/resources/res_mgr.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/frame_time.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "presentation/characters/model_assets.h"

namespace kavrix {
namespace {

constexpr float kSecondsPerCareer = 3;
constexpr int kProgressText = 19;

// Accepts 10, 11, 20, 21 and so on up to 60 and 61. A code such as 42 fails on its last digit.
bool IsCareerGenderCode(int code) { return code >= 10 && code <= 61 && code % 10 <= 1; }

}  // namespace

// The call that fills the list still answers true; only a later call, which finds it filled,
// answers false. So the caller has to ask again.
bool CareerModelPool::LoadCareerSetting() {
    if (!_CareerPicDatas.empty()) return false;
    const Results pairs = Util::CallMethod("GameDataMgr", "GetAllCareerPicIDs");
    // The answer is a flat list of career and picture in turn, so an odd count cannot be paired
    // and nothing is taken from it.
    if (pairs.size() % 2 != 0) return true;
    for (std::size_t i = 0; i < pairs.size(); i += 2) AddCareerPicData(Util::Int(pairs[i]), Util::Int(pairs[i + 1]));
    return true;
}

void CareerModelPool::AddCareerPicData(int iCareer, int iPicID) {
    const auto row = GameData::GetPicDefData(iPicID);
    if (!row || row->SkinModelID.empty()) return;
    // The first usable picture of a career wins, and later ones for the same code are ignored.
    // Only the first skin of the row is used.
    _CareerPicDatas.try_emplace(iCareer, PicData{iPicID, row->CharBaseID, row->CareerBaseID, row->SkinModelID.front()});
    if (_iCurCareer == 0) SetCurCareer(iCareer);
}

void CareerModelPool::SetCurCareer(int iCareer) {
    _iCurCareer = iCareer;
    // The clock starts anew for each career: one chosen at second 10 may wait until second 13.
    _fCreateTimeLimit = Time::time() + kSecondsPerCareer;
}

bool CareerModelPool::GeneratorCareerModel(bool bShowProgress) {
    if (_iCurCareer == 0) return false;
    // The current career is either 0 or a key of the map, and StartOverIfUndressed resets both
    // together, so the lookup finds its record.
    PicData& picture = _CareerPicDatas.at(_iCurCareer);
    // Time is tested before readiness, so a career whose assets arrive after the limit is still
    // given up. Its placeholder is not entered in the figures, and requests for it get null.
    if (Time::time() > _fCreateTimeLimit) {
        MakePlaceholder();
    } else if (AreAssetsReady(picture)) {
        Figure figure = BuildFigure(picture);
        if (IsCareerGenderCode(_iCurCareer)) _figures.emplace(_iCurCareer, std::move(figure));
    } else {
        return true;
    }
    // Marked before the next career is looked for, or CheckNextCareer would find this one again.
    picture.bFinish = true;
    SetCurCareer(CheckNextCareer(bShowProgress));
    return true;
}

bool CareerModelPool::AreAssetsReady(const PicData& picture) {
    ResMgr& resources = ResMgr::Instance();
    // The chain stops at the first asset that is not ready, and the later ones are not asked about
    // until a following call.
    return resources.IsCharBaseReady(picture.iCharBaseID) &&
           ModelAssets::Instance().IsClipsDataReady(picture.iCareerBaseID) &&
           resources.IsSkinnedModelReady(picture.iSkinModel) &&
           resources.IsSkinnedModelBoneNameReady(picture.iSkinModel);
}

GameObject& CareerModelPool::MakePlaceholder() const {
    return GameObject::Create(Format("CAREER_{0}_NULL", _iCurCareer), TransformOf(ResMgr::Instance().CareerBase));
}

CareerModelPool::Figure CareerModelPool::BuildFigure(const PicData& picture) const {
    ModelAssets& assets = ModelAssets::Instance();
    const Handle<GameObject> model = assets.GetCharBase(picture.iCharBaseID);
    Figure figure{model ? model : Handle(MakePlaceholder()), SlotPool(Format("CAREER_{0}_", _iCurCareer))};
    if (!model) return figure;
    model->SetName(Format("CAREER_{0}_{1}_{2}_{3}_{4}", _iCurCareer, picture.iPicID, picture.iCharBaseID,
                          picture.iCareerBaseID, picture.iSkinModel));
    PutUnder(*model, ResMgr::Instance().CareerBase);
    assets.Dress(*model, picture.iSkinModel);
    const auto clips = assets.GetClipsData(picture.iCareerBaseID);
    AddClips(*model, clips.get());

    // These are the assets whose loss makes the figure useless. Empty entries do no harm, as the
    // check in StartOverIfUndressed passes over them.
    figure.worn = {clips};
    if (const auto* skin = model->FindComponent<SkinnedMeshRenderer>()) {
        figure.worn.insert(figure.worn.end(), {skin->sharedMesh(), skin->sharedMaterial()});
    }
    return figure;
}

void CareerModelPool::StartOverIfUndressed() {
    const auto isDestroyed = [](const std::shared_ptr<Asset>& asset) { return asset && !asset->alive(); };
    const auto isUndressed = [&](const auto& entry) { return std::ranges::any_of(entry.second.worn, isDestroyed); };
    // One spoiled figure is enough to discard them all, since the build starts over for the whole
    // list.
    if (std::ranges::none_of(_figures, isUndressed)) return;
    // The map is emptied first, so the pool no longer offers a figure while it is being destroyed.
    for (auto& [career, figure] : std::exchange(_figures, {})) {
        figure.clones.DestroyClones();
        Destroy(figure.source);
    }
    // With no records left, LoadCareerSetting asks the scripts again.
    _CareerPicDatas.clear();
    _iCurCareer = 0;
}

int CareerModelPool::CountFinished() const {
    return static_cast<int>(std::count_if(_CareerPicDatas.begin(), _CareerPicDatas.end(),
                                          [](const auto& entry) { return entry.second.bFinish; }));
}

int CareerModelPool::CheckNextCareer(bool bShowProgress) {
    if (bShowProgress) {
        // The text is content: one that is no format must not hold the build at this career.
        Guarded("career progress", [this] {
            const std::string format = GameData::GetBasicUIText(kProgressText);
            ContentHooks::Instance().setBarText(Format(format, CountFinished(), _CareerPicDatas.size()), "");
        });
    }
    for (const auto& [career, picture] : _CareerPicDatas) {
        if (!picture.bFinish) return career;
    }
    return 0;
}

float CareerModelPool::GetGeneratorPercent() const {
    if (_CareerPicDatas.empty()) return 0;
    // Careers that were given up count as finished too, so the figure reaches 100 even if some
    // failed: 3 of 12 give 25.
    return static_cast<float>(CountFinished()) / static_cast<float>(_CareerPicDatas.size()) * 100;
}

Handle<GameObject> CareerModelPool::GetFreeCareerModel(int iNetID, int iCareer) {
    const auto found = _figures.find(iCareer);
    return found == _figures.end() ? nullptr : found->second.clones.Take(iNetID, found->second.source.get());
}

void CareerModelPool::ReleaseCareerModel(int iNetID, int iCareer) {
    const auto found = _figures.find(iCareer);
    if (found != _figures.end()) found->second.clones.Release(iNetID, ResMgr::Instance().CareerRoot);
}

}  // namespace kavrix
