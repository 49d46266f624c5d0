// One ready-made figure for each career and gender, built a step a call during loading, with clones lent by net id.
// A career code is career x 10 + gender. One pool for the run, whatever the map; scripts reach it on `ResMgr`.
// It starts over only when a new manifest has destroyed what a figure wears.
#pragma once

#include <map>

#include "content/resources/content_events.h"
#include "engine/base/ordered_map.h"
#include "presentation/characters/pools/slot_pool.h"

namespace kavrix {

class Asset;

class CareerModelPool {
public:
    // Asks the scripts which picture stands for each career. False once that list is there.
    bool LoadCareerSetting();
    // One step of the build; false when no career is left. A career that is not ready in 3 seconds is given up.
    bool GeneratorCareerModel(bool bShowProgress);
    // The first career that is not done, or 0.
    int CheckNextCareer(bool bShowProgress);
    float GetGeneratorPercent() const;

    // Null for a career without a figure.
    Handle<GameObject> GetFreeCareerModel(int iNetID, int iCareer);
    void ReleaseCareerModel(int iNetID, int iCareer);

private:
    struct PicData {
        int iPicID = 0;
        int iCharBaseID = 0;
        int iCareerBaseID = 0;
        int iSkinModel = 0;
        bool bFinish = false;  // built or given up
    };
    struct Figure {
        Handle<GameObject> source;
        SlotPool clones;
        std::vector<std::shared_ptr<Asset>> worn;
    };

    void AddCareerPicData(int iCareer, int iPicID);
    void SetCurCareer(int iCareer);
    int CountFinished() const;
    static bool AreAssetsReady(const PicData& picture);
    Figure BuildFigure(const PicData& picture) const;
    GameObject& MakePlaceholder() const;
    void StartOverIfUndressed();

    OrderedMap<int, PicData> _CareerPicDatas;
    std::map<int, Figure> _figures;
    int _iCurCareer = 0;
    float _fCreateTimeLimit = 0;
    ContentSubscription _onBundlesDropped{ContentEvent::BundlesDropped, [this] { StartOverIfUndressed(); }};
};

}  // namespace kavrix
