// Shows the feature points of the AR session's latest frame as particles.
#pragma once

#include "engine/device/ar_session.h"
#include "world/ar/ar_behaviour.h"

namespace kavrix {

class ParticleSystem;
class Prefab;

class PointCloudParticle : public ArBehaviour {
public:
    void ARFrameUpdated(const ArFrame& frame);

    static void Describe(Type<PointCloudParticle>& type);

    std::shared_ptr<Prefab> pointCloudParticlePrefab;  // its root has a particle system
    int maxPointsToShow = 0;
    float particleSize = 1;

private:
    void Start() override;
    void Update() override;

    std::vector<Vector3> m_PointCloudData;
    bool frameUpdated = false;
    Handle<ParticleSystem> currentPS;
};

}  // namespace kavrix
