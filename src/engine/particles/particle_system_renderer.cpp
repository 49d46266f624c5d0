/*
 * Turns a system's particles into world-space quads or mesh copies and sends them out in one draw.
 * `Submit` brings the simulation up to date and lists the renderer only if particles are left;
 * `Draw` then rebuilds the geometry for the camera it is given, since billboards and streaks
 * depend on the view. `bounds` does not step the system, so it widens the last measured extent by
 * what the owed time may change. A change to how `Draw` sizes particles has to be matched in
 * `bounds`.
 */
#include "engine/particles/particle_system_renderer.h"

#include "engine/particles/particle_system.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/living.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kavrix {
namespace {

using Mode = ParticleSystemRenderMode;

// With a mesh of 500 vertices, 2,000 particles fit exactly and the next ones are left out.
constexpr std::size_t kMostMeshVertices = 1'000'000;

// A particle as it looks now, in the world.
struct Look {
    Vector3 center;
    // Full width and height, not halves, with the object's scale and the growth over life applied.
    Vector3 size;
    Color color;
};

// The plane of a billboard.
struct Facing {
    Vector3 right;
    Vector3 up;
};

Vector3 Absolute(Vector3 v) { return Vector3::Max(v, -v); }
float Largest(Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// Tries both ends of the draw at times 0, 0.25, 0.5, 0.75 and 1. Apart from a plain constant, the
// result is never below 0.
float LargestValue(const MinMaxCurve& value) {
    constexpr int kSamples = 4;
    if (value.mode == ParticleSystemCurveMode::Constant) return value.constantMax;
    float largest = 0;
    for (int i = 0; i <= kSamples; ++i) {
        const float time = static_cast<float>(i) / kSamples;
        largest = std::max({largest, value.Evaluate(time, 0), value.Evaluate(time, 1)});
    }
    return largest;
}

// An upright billboard takes the camera's right axis flattened to the ground, so it turns with the
// camera but does not lean with it.
Facing FacingOf(Mode mode, const Transform& eye) {
    if (mode == Mode::HorizontalBillboard) return {Vector3::right(), Vector3::forward()};
    if (mode == Mode::VerticalBillboard) {
        return {Vector3::ProjectOnPlane(eye.right(), Vector3::up()).normalized(), Vector3::up()};
    }
    return {eye.right(), eye.up()};
}

// Turns clockwise within the plane: at 90 degrees, right becomes minus up and up becomes right.
Facing Turned(const Facing& facing, float degrees) {
    if (degrees == 0) return facing;
    const float sine = std::sin(degrees * Mathf::Deg2Rad), cosine = std::cos(degrees * Mathf::Deg2Rad);
    return {facing.right * cosine - facing.up * sine, facing.up * cosine + facing.right * sine};
}

void AddQuad(DynamicGeometry& geometry, const Look& look, const Facing& facing) {
    const Vector3 right = facing.right * (look.size.x / 2), up = facing.up * (look.size.y / 2);
    const Color32 color = ToColor32(look.color);
    geometry.AddQuad({look.center - right - up, color, {0, 0}}, {look.center - right + up, color, {0, 1}},
                     {look.center + right + up, color, {1, 1}}, {look.center + right - up, color, {1, 0}});
}

// The texture's right edge leads, and the streak trails behind the particle.
void AddStreak(DynamicGeometry& geometry, Look look, float length, Vector3 heading, Vector3 view) {
    // The centre moves back so that the leading edge stays where the unstretched one was. With
    // size 1 and length 3 it moves by 1, and the streak spans from 2.5 behind the particle to 0.5
    // ahead.
    look.center -= heading * ((length - look.size.x) / 2);
    look.size.x = length;
    // The width runs across both flight and line of sight, which turns the streak's broad side to
    // the camera.
    AddQuad(geometry, look, {heading, Vector3::Cross(view, heading).normalized()});
}

void AddMesh(DynamicGeometry& geometry, const Look& look, const Quaternion& rotation, const Mesh& mesh) {
    auto& vertices = geometry.EditVertices();
    // Tested before anything is added, so a mesh goes in whole or not at all and no index is left
    // without its vertex.
    if (vertices.size() + mesh.vertices().size() > kMostMeshVertices) return;
    auto& indices = geometry.EditIndices();
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The mesh counts its vertices from 0, so its indices are shifted past those of the particles
    // before it.
    for (const std::uint32_t index : mesh.indices()) indices.push_back(first + index);
    const Matrix4x4 pose = Matrix4x4::TRS(look.center, rotation, look.size);
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
        vertices.push_back({pose.MultiplyPoint3x4(mesh.vertices()[i]),
                            ToColor32(mesh.colors().empty() ? look.color : look.color * mesh.colors()[i]),
                            mesh.uv().empty() ? Vector2{} : mesh.uv()[i]});
    }
}

}  // namespace

// The handle is kept once found; while it is empty, each call looks again.
ParticleSystem* ParticleSystemRenderer::FindSystem() const {
    if (!_system) _system = GetComponent<ParticleSystem>();
    return _system.get();
}

Bounds ParticleSystemRenderer::bounds() const {
    const Vector3 emitter = transform().position();
    const ParticleSystem* system = FindSystem();
    if (!system || system->_particles.empty()) return {emitter, {}};

    const auto& extent = system->_extent;
    const float scale = Largest(system->particleScale());
    // The whole size is used rather than half, which also covers the corners of a turned quad: for
    // a square of size 1 they lie about 0.71 from the centre.
    float reach = extent.largestSize * LargestValue(system->overLifetime.size) * scale;
    if (renderMode == Mode::Mesh && Living(mesh))
        reach *= Largest(mesh->bounds().center) + Largest(mesh->bounds().size());
    // A length scale below 1 shortens the streak but not its width, so the reach does not shrink
    // with it.
    if (renderMode == Mode::Stretch) reach *= std::max(std::abs(lengthScale), 1.f);
    // The particles may be behind by what the system still owes.
    const float seconds = system->_owedSeconds + (renderMode == Mode::Stretch ? std::abs(velocityScale) : 0);
    // Speed lengthens a streak just as owed time moves a particle, so both count as seconds. A top
    // speed of 4 with 0.25 seconds owed adds 1 in world space; in local space the object's scale
    // multiplies that.
    reach += extent.topSpeed * seconds * (system->inWorldSpace() ? 1 : scale);

    Bounds world = system->inWorldSpace() ? extent.centers : system->emitterMatrix().MultiplyBounds(extent.centers);
    world.extents += Vector3::one() * std::abs(reach);
    // Catching up may emit new particles near the emitter, away from those that were measured.
    if (system->_emitting) world.Encapsulate(emitter);
    return world;
}

void ParticleSystemRenderer::Submit(DrawList& list, const Bounds& worldBounds) {
    ParticleSystem* system = FindSystem();
    const Material* material = MaterialAt(0);
    if (!system || !material) return;
    system->_renderer = this;
    // Has to come before the test for particles, since the steps made up here may add the first or
    // remove the last.
    system->CatchUp();
    if (!system->_particles.empty()) list.Add(*this, 0, {material->renderQueue(), sortingOrder(), worldBounds.center});
}

void ParticleSystemRenderer::Draw(const Camera& camera, int) {
    ParticleSystem* system = FindSystem();
    const Material* material = MaterialAt(0);
    if (!system || !material || (renderMode == Mode::Mesh && !Living(mesh))) return;

    const Matrix4x4 toWorld = system->inWorldSpace() ? Matrix4x4::identity() : system->emitterMatrix();
    const Quaternion frame = system->inWorldSpace() ? Quaternion::identity() : transform().rotation();
    // Without the absolute value, a mirrored object would give negative sizes.
    const Vector3 scale = Absolute(system->particleScale());
    const Facing facing = FacingOf(renderMode, camera.transform());
    const Vector3 eye = camera.transform().position(), ahead = camera.transform().forward();
    const ParticleLifetime& overLifetime = system->overLifetime;

    _geometry.Clear();
    for (const Particle& particle : system->_particles) {
        // Skips particles that were ended by hand but not yet dropped; written this way, it also
        // skips a lifetime that is no number.
        if (!(particle.remainingLifetime > 0)) continue;
        const float life = Mathf::Clamp01(particle.age() / particle.startLifetime);
        // A fresh generator from the particle's own seed gives the same draw in every frame, so a
        // size between two curves does not flicker.
        const float growth = overLifetime.size.Evaluate(life, ParticleRandom(particle.randomSeed).Unit());
        const Look look{toWorld.MultiplyPoint3x4(particle.position),
                        Vector3::Scale(particle.startSize3D, scale) * growth,
                        particle.startColor * overLifetime.color.Evaluate(life)};
        if (renderMode == Mode::Mesh) {
            AddMesh(_geometry, look, frame * Quaternion::Euler(particle.rotation3D), *mesh);
        } else if (renderMode == Mode::Stretch) {
            const Vector3 velocity = toWorld.MultiplyVector(particle.velocity);
            // With size 0.5, length scale 2, speed 3 and velocity scale 0.1, the streak is 1.3
            // long. An orthographic camera looks the same way everywhere; for a perspective one
            // the view runs from the eye to the particle.
            AddStreak(_geometry, look, look.size.x * lengthScale + velocity.magnitude() * velocityScale,
                      velocity.normalized(), camera.orthographic() ? ahead : look.center - eye);
        } else {
            AddQuad(_geometry, look, Turned(facing, particle.rotation3D.z));
        }
    }
    Graphics::Draw(_geometry, _geometry.all(), *material);
}

void ParticleSystemRenderer::Describe(Type<ParticleSystemRenderer>& type) {
    type.Extends<Renderer>()
        .Field("renderMode", &ParticleSystemRenderer::renderMode, Stored | Script)
        .Field("lengthScale", &ParticleSystemRenderer::lengthScale, Stored | Script)
        .Field("velocityScale", &ParticleSystemRenderer::velocityScale, Stored | Script)
        .Field("mesh", &ParticleSystemRenderer::mesh, Stored | Script);
}

}  // namespace kavrix
