/*
 * Turns mesh particles towards the viewing camera or along their velocity. This happens in Submit,
 * once for each draw list that sees the object, so the rotations fit the camera about to draw.
 * FaceCamera and FaceVelocity overwrite each particle's rotation, and both take their axis from
 * getAxis.
 */
#include "presentation/effects/particle_system_mesh_camera_facing.h"

#include "engine/particles/particle_system.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace kavrix {

void ParticleSystemMeshCameraFacing::Awake() {
    // A list that was set beforehand is kept, even an empty one.
    if (!ps) ps = GetComponents<ParticleSystem>();
}

void ParticleSystemMeshCameraFacing::Submit(DrawList& list) {
    if (!isActiveAndEnabled() || !ps || !list.SeesLayer(gameObject().layer())) return;
    const auto renderer = GetComponent<Renderer>();
    if (!renderer || !renderer->enabled() || !list.Sees(renderer->bounds())) return;
    for (const auto& system : *ps) {
        if (!system) continue;
        if (lookat == LookAt::camera) FaceCamera(*system, list.camera().transform());
        if (lookat == LookAt::velocity) FaceVelocity(*system);
    }
}

// The members come in pairs, the positive one first.
Vector3 ParticleSystemMeshCameraFacing::getAxis() const {
    const int member = static_cast<int>(facingAxis);
    Vector3 axis;
    // Member 3 gives index 1 and an odd remainder, so the axis is (0,-1,0).
    axis[member / 2] = member % 2 == 0 ? 1 : -1;
    return axis;
}

void ParticleSystemMeshCameraFacing::FaceCamera(ParticleSystem& system, const Transform& camTrans) const {
    const Vector3 axis = getAxis();
    Vector3 direction = camTrans.TransformDirection(axis);
    Vector3 up = useWorldOrientation ? Vector3::up() : camTrans.up();
    // Particles simulated in local space are rotated relative to their system, so the world
    // directions have to be brought into its space.
    if (system.main.simulationSpace == ParticleSystemSimulationSpace::Local) {
        direction = system.transform().InverseTransformDirection(direction);
        up = system.transform().InverseTransformDirection(up);
    }
    const Quaternion facing = Quaternion::LookRotation(direction, up);
    const Vector3 angles = facing.eulerAngles();
    for (Particle& particle : system.particles()) {
        // A particle's seed stays the same, so its random angle does not jump between frames; a
        // seed of 725 gives 5 degrees.
        const float start = useRandom ? static_cast<float>(particle.randomSeed % 360) : CameraStartRotation;
        // The spin is worked out from the age and not added up, so drawing for several cameras
        // does not speed it up. A start of 30 and a velocity of 90 give 75 at age 0.5.
        const Quaternion spin = Quaternion::AngleAxis(start + particle.angularVelocity * particle.age(), axis);
        // The random case combines the rotations, the other adds their angles axis by axis; the
        // results can differ.
        particle.rotation3D = useRandom ? (facing * spin).eulerAngles() : angles + spin.eulerAngles();
    }
}

void ParticleSystemMeshCameraFacing::FaceVelocity(ParticleSystem& system) const {
    // Here the axis is the up direction for the look rotation, not the side that faces.
    const Vector3 up = getAxis();
    for (Particle& particle : system.particles()) {
        // A particle at rest has no direction to look in and keeps its last rotation.
        if (particle.velocity == Vector3::zero()) continue;
        particle.rotation3D = Quaternion::LookRotation(particle.velocity, up).eulerAngles() + VelocityStartRotation;
    }
}

void ParticleSystemMeshCameraFacing::Describe(Type<ParticleSystemMeshCameraFacing>& type) {
    using Self = ParticleSystemMeshCameraFacing;
    type.Extends<Behaviour>()
        .Field("lookat", &Self::lookat, Stored | Script)
        .Field("ps", &Self::ps, Stored | Script)
        .Field("facingAxis", &Self::facingAxis, Stored | Script)
        .Field("useWorldOrientation", &Self::useWorldOrientation, Stored | Script)
        .Field("useRandom", &Self::useRandom, Stored | Script)
        .Field("CameraStartRotation", &Self::CameraStartRotation, Stored | Script)
        .Field("VelocityStartRotation", &Self::VelocityStartRotation, Stored | Script)
        .Field("Psys", &Self::Psys, Stored);
}

}  // namespace kavrix
