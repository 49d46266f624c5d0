// Chooses, for each camera, which of several sets of renderers stands for an object, by its height on the screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace kavrix {

struct LOD {
    // The level is shown down to this share of the screen's height; below the last level nothing is.
    float screenRelativeTransitionHeight = 0;
    std::vector<Handle<Renderer>> renderers;
    float fadeTransitionWidth = 0;

    static void Describe(Type<LOD>& type);
};

// The mode and the fade widths are kept for their users; levels always change at once.
enum class LODFadeMode { None, CrossFade };

class LODGroup : public Behaviour {
public:
    // From the finest level to the coarsest.
    std::vector<LOD> GetLODs() const { return _lods; }
    void SetLODs(std::vector<LOD> lods);
    int lodCount() const { return static_cast<int>(_lods.size()); }
    // A negative index returns to the choice by height.
    void ForceLOD(int index) { _forced = index; }
    // Sets `size` and `localReferencePoint` from the bounds of the renderers.
    void RecalculateBounds();

    // The object's extent and middle, in its own space.
    float size = 1;
    Vector3 localReferencePoint;
    LODFadeMode fadeMode = LODFadeMode::None;

    static void Describe(Type<LODGroup>& type);

private:
    class Filter;

    void OnEnable() override;
    float LargestScale() const;
    // Null when the object is too small for every level.
    const LOD* LevelFor(const Camera& camera) const;

    std::vector<LOD> _lods;
    int _forced = -1;
    // Kept while the group is off, so that a pool's characters do not take a new block each time they come back.
    std::shared_ptr<RendererFilter> _filter;
};

}  // namespace kavrix
