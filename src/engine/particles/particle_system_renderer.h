// Draws the particles of the `ParticleSystem` on its object with its first material, in one draw. Its sorting order
// places it among canvases and other transparent things.
#pragma once

#include "engine/render/dynamic_geometry.h"
#include "engine/render/renderer.h"

namespace kavrix {

class ParticleSystem;

// Stretch lies along the particle's flight; the horizontal and vertical billboards lie flat and stand upright.
enum class ParticleSystemRenderMode { Billboard, Stretch, HorizontalBillboard, VerticalBillboard, Mesh };

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    // A stretched particle is `lengthScale` times its size long, and `velocityScale` times its speed more.
    float lengthScale = 2;
    float velocityScale = 0;
    std::shared_ptr<Mesh> mesh;

    Bounds bounds() const override;
    void Draw(const Camera& camera, int part) override;

    static void Describe(Type<ParticleSystemRenderer>& type);

private:
    void Submit(DrawList& list, const Bounds& worldBounds) override;
    ParticleSystem* FindSystem() const;

    mutable Handle<ParticleSystem> _system;
    DynamicGeometry _geometry;
};

}  // namespace kavrix
