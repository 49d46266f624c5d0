/*
 * Shows the points of the AR frames through a particle system copied from a prefab. The frame
 * listener only stores the points and raises a flag, and Update lowers the flag and builds the
 * particles, so several frames between two updates cost one rebuild, with the newest points.
 */
#include "world/ar/point_cloud_particle.h"

#include "engine/particles/particle_system.h"
#include "engine/reflect/type.h"
#include "engine/scene/prefab.h"

namespace kavrix {

void PointCloudParticle::Start() {
    Listen(ArSession::Current().frameUpdated, [this](const ArFrame& frame) { ARFrameUpdated(frame); });
    if (pointCloudParticlePrefab) {
        GameObject& cloud = Instantiate(*pointCloudParticlePrefab, &transform());
        cloud.SetName(pointCloudParticlePrefab->root().name());
        currentPS = cloud.GetComponent<ParticleSystem>();
    }
    frameUpdated = false;
    EngineLog::Info("PointCloudParticle On start");
}

void PointCloudParticle::ARFrameUpdated(const ArFrame& frame) {
    m_PointCloudData = frame.featurePoints;
    frameUpdated = true;
}

void PointCloudParticle::Update() {
    if (!std::exchange(frameUpdated, false) || !currentPS) return;
    std::vector<Particle> particles;
    for (const Vector3& point : m_PointCloudData) {
        // With a limit of 100, a frame of 250 points shows its first 100. The default limit of 0
        // shows none.
        if (std::ssize(particles) >= maxPointsToShow) break;
        particles.push_back({.position = point, .startSize3D = Vector3::one() * particleSize});
    }
    // A frame without points hands over one particle of zero size, not an empty list.
    if (m_PointCloudData.empty()) particles.push_back({.startSize3D = Vector3::zero()});
    currentPS->SetParticles(particles);
}

void PointCloudParticle::Describe(Type<PointCloudParticle>& type) {
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("pointCloudParticlePrefab", &PointCloudParticle::pointCloudParticlePrefab, Stored)
        .Field("maxPointsToShow", &PointCloudParticle::maxPointsToShow, Stored)
        .Field("particleSize", &PointCloudParticle::particleSize, Stored);
}

}  // namespace kavrix
