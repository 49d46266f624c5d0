// Polls for the assets of one model configuration and builds the model from them. Its avatar owns it.
#pragma once

#include <array>

#include "presentation/characters/skinning.h"

namespace kavrix {

class ChaModelGenerator {
public:
    // A clip set's id of 0 or less means none.
    static ChaModelGenerator CreateWithRandomConfig(int charBaseID, int careerBaseID, int heroBaseID, int rideBaseID,
                                                    std::string materialExtraTag);

    void ResetSkinnedElement() { _skinnedModels.clear(); }
    void AddSkinnedElement(int id) { _skinnedModels.push_back({id}); }

    // Asks for everything that is missing, and keeps what has arrived for the next build.
    bool ConfigReady();

    // A new instance of the char base, dressed.
    GameObject& Generate(bool addXRayMesh);
    // Dresses `root`, and uses the gathered parts up: without a new poll the next build leaves the mesh as it is.
    GameObject& Generate(GameObject& root, bool addXRayMesh);

private:
    struct SkinnedModelRuntimeData {
        int ModelID = 0;
        SkinPart cache;
    };
    struct ClipSet {
        int id = 0;
        std::shared_ptr<ClipsDataHolder> clips;
    };

    static bool Poll(ClipSet& set);
    bool Poll(SkinnedModelRuntimeData& part) const;
    void ReportMissingAnimation() const;

    int _currentCharBaseID = 0;
    std::array<ClipSet, 3> _clipSets;  // career, hero and ride; a later set wins
    std::string _materialExtraTag;
    std::vector<SkinnedModelRuntimeData> _skinnedModels;
};

}  // namespace kavrix
