/*
 * Chooses which level of detail a camera draws. The group gives one shared filter to the renderers
 * of all its levels; in each pass the filter asks LevelFor for the level and shows only the
 * renderers listed in it. Levels are tried in their given order and the first that fits wins, so
 * they must run from the largest transition height to the smallest.
 */
#include "engine/animation/lod_group.h"

#include <algorithm>

#include "engine/device/quality_settings.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace kavrix {

void LOD::Describe(Type<LOD>& type) {
    type.Constructor<>()
        .Constructor<float, std::vector<Handle<Renderer>>>()
        .Field("screenRelativeTransitionHeight", &LOD::screenRelativeTransitionHeight, Script | Stored)
        .Field("renderers", &LOD::renderers, Script | Stored)
        .Field("fadeTransitionWidth", &LOD::fadeTransitionWidth, Script | Stored);
}

// A new filter for each set of levels lets go of the renderers of the previous one. The level is chosen once for all
// the group's renderers in a camera's pass, unless the group or the camera moves meanwhile, as a player that catches up
// may make them do. A group that is off shows every renderer.
class LODGroup::Filter : public RendererFilter {
public:
    explicit Filter(const LODGroup& group) : _group(group) {}

    bool Shows(const Renderer& renderer, const DrawList& list) override {
        if (!_group.isActiveAndEnabled()) return true;
        const Camera& camera = list.camera();
        const Key key{list.pass(), _group.transform().worldVersion(), camera.transform().worldVersion()};
        if (key != _key) {
            _key = key;
            _level = _group.LevelFor(camera);
        }
        // No level means that the group is too small on screen, and none of its renderers is
        // shown.
        return _level && std::ranges::any_of(_level->renderers, [&](const auto& each) { return each == &renderer; });
    }

private:
    // No pass is numbered 0, so the first key always differs.
    struct Key {
        std::uint64_t pass = 0;
        std::uint32_t groupVersion = 0;
        std::uint32_t cameraVersion = 0;

        bool operator==(const Key&) const = default;
    };

    const LODGroup& _group;
    Key _key;
    // Points into the group's `_lods`, so a filter must not be used on after that list is
    // replaced.
    const LOD* _level = nullptr;
};

void LODGroup::SetLODs(std::vector<LOD> lods) {
    _lods = std::move(lods);
    // OnEnable makes a filter only when there is none. A group that is off gets its new one when
    // it is enabled.
    _filter.reset();
    if (isActiveAndEnabled()) OnEnable();
}

void LODGroup::OnEnable() {
    if (!_filter) _filter = std::make_shared<Filter>(*this);
    for (const LOD& level : _lods) {
        for (const Handle<Renderer>& renderer : level.renderers) {
            if (renderer) renderer->SetFilter(_filter);
        }
    }
}

float LODGroup::LargestScale() const {
    const Vector3 scale = transform().localToWorldMatrix().lossyScale();
    // A mirrored object has negative scales, hence the absolute values.
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

const LOD* LODGroup::LevelFor(const Camera& camera) const {
    // A negative number means that nothing is forced. One past the last level hides the group.
    if (_forced >= 0) return _forced < lodCount() ? &_lods[_forced] : nullptr;
    const float distance =
        Vector3::Distance(transform().TransformPoint(localReferencePoint), camera.transform().position());
    const float halfView = camera.orthographic() ? camera.orthographicSize()
                                                 : distance * std::tan(camera.fieldOfView() / 2 * Mathf::Deg2Rad);
    const float height = size * LargestScale() * QualitySettings::lodBias();
    // Multiplying instead of dividing copes with a distance of zero, where the first level fits.
    // With a 60 degree view at distance 10 the view is about 11.5 high, so a height of 2 passes a
    // threshold of 0.15 but not 0.5.
    const auto found = std::ranges::find_if(
        _lods, [&](const LOD& level) { return height >= level.screenRelativeTransitionHeight * 2 * halfView; });
    return found == _lods.end() ? nullptr : &*found;
}

void LODGroup::RecalculateBounds() {
    std::optional<Bounds> all;
    for (const LOD& level : _lods) {
        for (const Handle<Renderer>& renderer : level.renderers) {
            if (renderer && all) all->Encapsulate(renderer->bounds());
            if (renderer && !all) all = renderer->bounds();
        }
    }
    // Also catches a NaN scale. The old size and reference point then stay.
    if (!all || !(LargestScale() > 0)) return;
    localReferencePoint = transform().InverseTransformPoint(all->center);
    // Stored without the scale, which LevelFor multiplies in again: a box 6 wide at scale 2 gives
    // 3.
    size = std::max({all->size().x, all->size().y, all->size().z}) / LargestScale();
}

void LODGroup::Describe(Type<LODGroup>& type) {
    // The levels are Stored but not open to scripts as a field; SetLODs must be used, since it
    // also renews the filter.
    type.Extends<Behaviour>()
        .Field("lods", &LODGroup::_lods, Stored)
        .Field("size", &LODGroup::size, Script | Stored)
        .Field("localReferencePoint", &LODGroup::localReferencePoint, Script | Stored)
        .Field("fadeMode", &LODGroup::fadeMode, Script | Stored)
        .Property("lodCount", &LODGroup::lodCount)
        .Method("GetLODs", &LODGroup::GetLODs)
        .Method("SetLODs", &LODGroup::SetLODs)
        .Method("ForceLOD", &LODGroup::ForceLOD)
        .Method("RecalculateBounds", &LODGroup::RecalculateBounds);
}

}  // namespace kavrix
