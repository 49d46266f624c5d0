/*
 * Samples two hard points each frame and turns their path into a ribbon mesh. LateUpdate lets
 * Paint pass the current blade to the method for the chosen TrailType, which adds sections to
 * `c_TrailData`; UpDataTrail then drops the expired ones and uploads the rest. `_past` and
 * `_past2` carry earlier blades from frame to frame. Nothing is drawn until Start has made the
 * mesh.
 */
#include "presentation/effects/fx_trail.h"

#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace kavrix {
namespace {

// A blade that jumps across the map must not stall the frame.
constexpr int kMostSectionsInAFrame = 1000;

// The middle of the last move, pushed so that the curve continues the move before it.
Vector3 CountsTrailSmoothPosition(Vector3 position, Vector3 past, Vector3 past2, float push) {
    // For past2 (0,0), past (1,0), position (1,1) and push 0.3, the middle (1,0.5) moves by
    // (0.3,-0.3) to (1.3,0.2). On a straight path the two directions cancel out and the middle
    // stays.
    return Vector3::Lerp(past, position, 0.5f) + ((past - past2).normalized() - (position - past).normalized()) * push;
}

// The curve starts at p0 and ends at p2, but is merely pulled towards p1: at t = 0.5 the weights
// are 0.25, 0.5 and 0.25.
Vector3 BezierCurves2(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return p0 * ((1 - t) * (1 - t)) + p1 * (2 * t * (1 - t)) + p2 * (t * t);
}

}  // namespace

void FXTrail::OnEnable() {
    generateTrail = true;
    OffTime(Duration);
    // The mesh is made in Start, so it can still be missing at the first enabling.
    if (_mesh) _mesh->Clear();
    c_TrailData.InitialTrail();
}

void FXTrail::Start() {
    _mesh = gameObject().GetOrAddComponent<MeshFilter>().mesh();
    _meshRenderer = gameObject().GetOrAddComponent<MeshRenderer>();
    _meshRenderer->SetSharedMaterial(material);
    // The tangent is handed over here once; changing the field later does not reach the sections.
    c_TrailData = TrailSection(tangent);
}

void FXTrail::OffTime(float sec) {
    // Without this, the timer of an earlier enabling could end the new ribbon too soon.
    _timedStop.Stop();
    _timedStop = Invoke([this] { generateTrail = false; }, sec);
}

void FXTrail::LateUpdate() {
    if (!_mesh) return;
    // Sections hold world positions, so an offset of the object would shift the ribbon a second
    // time.
    transform().SetPosition(Vector3::zero());
    transform().SetRotation(Quaternion::identity());
    // The exchange stores the new state and yields the old one, so the material is set again just
    // in frames where generation was switched on or off.
    if (std::exchange(_pastGenerateTrail, generateTrail) != generateTrail && _meshRenderer) {
        _meshRenderer->SetSharedMaterial(material);
    }
    if (generateTrail) Paint();
    UpDataTrail();
}

void FXTrail::Paint() {
    _newTime = Time::deltaTime();
    if (!hardpointStart || !hardpointEnd) return;
    Blade now{hardpointStart->transform().position(), hardpointEnd->transform().position()};
    now.width = Vector3::Distance(now.start, now.end) * width;
    switch (trailPaintingMethods) {
        case TrailType::OnlyCountPosition: OnlyUsePositionTrail(now); break;
        case TrailType::EasyInterpolated: EasyInterpolatedTrail(now); break;
        case TrailType::Interpolated: InterpolatedTrail(now); break;
        default: return;
    }
    // Updated even when no section was added, so `spacing` is compared with the move of a single
    // frame. The curved and straight paths above still need the old value, hence the place at the
    // end.
    _past = now;
}

void FXTrail::OnlyUsePositionTrail(const Blade& now) {
    // Here `spacing` is a squared distance; effects are tuned to that.
    if (c_TrailData.amount() > 0 && (now.start - _past.start).sqrMagnitude() <= std::max(spacing, 0.f)) return;
    c_TrailData.EstablishTrailData(now.start, now.end, now.width, lifetime + _newTime);
}

// The older a section is within the frame, the less life it gets.
template <class Path>
void FXTrail::AddSections(const Blade& now, float distance, Path bladeAt) {
    // Callers come here with a distance above `spacing`, so the count is at least 1 and the
    // divisions below hold. A distance of 0.35 with spacing 0.1 gives 3 sections.
    const int count = spacing > 0 ? std::min(TruncateToInt(distance / spacing), kMostSectionsInAFrame) : 1;
    const auto total = static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const auto done = static_cast<float>(i);
        const Blade blade = bladeAt((done + 1) / total);
        // With 3 sections the positions are at 1/3, 2/3 and 1, so the last lies on the current
        // blade, while the widths are taken at 1/4, 2/4 and 3/4. For a lifetime of 0.3 and a frame
        // of 0.03 the lives are 0.27, 0.28 and 0.29.
        c_TrailData.EstablishTrailData(blade.start, blade.end,
                                       Mathf::Lerp(_past.width, now.width, (done + 1) / (total + 1)),
                                       lifetime - _newTime / total * (total - done));
    }
}

void FXTrail::EasyInterpolatedTrail(const Blade& now) {
    if (c_TrailData.amount() == 0)
        return c_TrailData.EstablishTrailData(now.start, now.end, now.width, lifetime + _newTime);
    const float distance = Vector3::Distance(now.start, _past.start);
    // A negative spacing counts as 0, so a blade at rest adds nothing; the negated test also turns
    // away a distance that is not a number.
    if (!(distance > std::max(spacing, 0.f))) return;
    AddSections(now, distance, [&](float t) {
        return Blade{Vector3::Lerp(_past.start, now.start, t), Vector3::Lerp(_past.end, now.end, t)};
    });
}

void FXTrail::InterpolatedTrail(const Blade& now) {
    if (c_TrailData.amount() == 0) {
        // A new ribbon has no earlier swing to continue.
        _past2 = now;
        return c_TrailData.EstablishTrailData(now.start, now.end, now.width, lifetime);
    }
    // The larger move of the two ends counts, so a blade that pivots about one end still leaves a
    // ribbon.
    const float distance = std::max(Vector3::Distance(now.start, _past.start), Vector3::Distance(now.end, _past.end));
    if (!(distance > std::max(spacing, 0.f))) return;
    const float push = distance * useInterpolatedCorrectionValue;
    const Blade bend{CountsTrailSmoothPosition(now.start, _past.start, _past2.start, push),
                     CountsTrailSmoothPosition(now.end, _past.end, _past2.end, push)};
    // Moved on after `bend` has used the older blade, and skipped for moves that are too short.
    _past2 = _past;
    AddSections(now, distance, [&](float t) {
        return Blade{BezierCurves2(_past.start, bend.start, now.start, t),
                     BezierCurves2(_past.end, bend.end, now.end, t)};
    });
}

void FXTrail::UpDataTrail() {
    // Cleared before the early return below, so that a ribbon of fewer than two sections, which
    // spans no area, leaves nothing on screen.
    if (_mesh->vertexCount() > 0) _mesh->Clear();
    if (!generateTrail && c_TrailData.fadedOut()) c_TrailData.InitialTrail();
    c_TrailData.DropExpired();
    if (c_TrailData.amount() < 2) return;
    c_TrailData.ColorUvChange({color, colorDecay, alphaDecay, decayDelayValue, lifetime}, _newTime);
    c_TrailData.Upload(*_mesh);
}

void FXTrail::Describe(Type<FXTrail>& type) {
    type.Extends<Behaviour>()
        .Field("trailPaintingMethods", &FXTrail::trailPaintingMethods, Stored | Script)
        .Field("Duration", &FXTrail::Duration, Stored | Script)
        .Field("generateTrail", &FXTrail::generateTrail, Stored | Script)
        .Field("width", &FXTrail::width, Stored | Script)
        .Field("lifetime", &FXTrail::lifetime, Stored | Script)
        .Field("tangent", &FXTrail::tangent, Stored | Script)
        .Field("spacing", &FXTrail::spacing, Stored | Script)
        .Field("hardpointStart", &FXTrail::hardpointStart, Stored | Script)
        .Field("hardpointEnd", &FXTrail::hardpointEnd, Stored | Script)
        .Field("material", &FXTrail::material, Stored | Script)
        .Field("color", &FXTrail::color, Stored | Script)
        .Field("colorDecay", &FXTrail::colorDecay, Stored | Script)
        .Field("alphaDecay", &FXTrail::alphaDecay, Stored | Script)
        .Field("decayDelayValue", &FXTrail::decayDelayValue, Stored | Script)
        .Field("useInterpolatedCorrectionValue", &FXTrail::useInterpolatedCorrectionValue, Stored | Script);
}

}  // namespace kavrix
