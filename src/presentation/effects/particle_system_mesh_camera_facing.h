// Turns mesh particles towards each camera that is about to draw its object, or along their flight.
#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class ParticleSystem;

class ParticleSystemMeshCameraFacing : public Behaviour, RenderSource {
public:
    enum class LookAt { camera, velocity };
    enum class FacingAxis { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

    LookAt lookat = LookAt::camera;
    // Without a list, the systems of its own object.
    std::optional<std::vector<Handle<ParticleSystem>>> ps;
    FacingAxis facingAxis = FacingAxis::PositiveZ;
    bool useWorldOrientation = false;
    bool useRandom = true;
    float CameraStartRotation = 0;
    Vector3 VelocityStartRotation;
    Vector3 Psys;  // stored with effects, never read

    static void Describe(Type<ParticleSystemMeshCameraFacing>& type);

private:
    void Awake() override;
    void Submit(DrawList& list) override;

    Vector3 getAxis() const;
    void FaceCamera(ParticleSystem& system, const Transform& camTrans) const;
    void FaceVelocity(ParticleSystem& system) const;
};

}  // namespace kavrix
