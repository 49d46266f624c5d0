// The ribbon that follows a swung weapon, between two hard points. It grows for `Duration` after each enabling and then
// fades. Its object is held at the world's origin, so the hard points must not be below it.
#pragma once

#include "engine/scene/behaviour.h"
#include "presentation/effects/trail_section.h"

namespace kavrix {

class Material;
class MeshRenderer;

// Where sections are added: nowhere, at the sampled positions, on straight lines between them, or on curves.
enum class TrailType { TypeNone, OnlyCountPosition, EasyInterpolated, Interpolated };

class FXTrail : public Behaviour {
public:
    TrailType trailPaintingMethods = TrailType::Interpolated;
    float Duration = 0.1f;
    bool generateTrail = true;
    float width = 1;  // times the distance between the hard points
    float lifetime = 0.3f;
    int tangent = 1;
    float spacing = 0.1f;
    Handle<GameObject> hardpointStart;
    Handle<GameObject> hardpointEnd;
    std::shared_ptr<Material> material;
    Color color;
    float colorDecay = 0;
    float alphaDecay = 0;
    float decayDelayValue = 0;
    float useInterpolatedCorrectionValue = 0.3f;

    static void Describe(Type<FXTrail>& type);

private:
    // The world positions of the hard points, and the length of a section between them.
    struct Blade {
        Vector3 start;
        Vector3 end;
        float width = 0;
    };

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    void OffTime(float sec);
    void Paint();
    void OnlyUsePositionTrail(const Blade& now);
    void EasyInterpolatedTrail(const Blade& now);
    void InterpolatedTrail(const Blade& now);
    template <class Path>
    void AddSections(const Blade& now, float distance, Path bladeAt);
    void UpDataTrail();

    Blade _past;
    Blade _past2;  // before the last curved step
    float _newTime = 0;
    bool _pastGenerateTrail = false;
    RoutineHandle _timedStop;
    TrailSection c_TrailData;
    std::shared_ptr<Mesh> _mesh;
    Handle<MeshRenderer> _meshRenderer;
};

}  // namespace kavrix
