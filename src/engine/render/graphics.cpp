/*
 * Keeps the current target, rectangles, matrices and replacement shader in one State per run, and
 * applies them to the device anew before each operation. A draw builds a DrawCall, which readies
 * the device, picks a shader, and for each wanted pass selects a program and feeds its uniforms.
 * Values come from the draw's options first, then the material, then the globals or the shader's
 * own fallback. Blit and Cover are draws of a unit quad inside a Scope, which puts the caller's
 * setup back.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/device/screen.h"
#include "engine/reflect/type.h"
#include "engine/render/dynamic_geometry.h"
#include "engine/render/living.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace kavrix {
namespace {

constexpr PropertyId kModel = "uModel";
constexpr PropertyId kView = "uView";
constexpr PropertyId kViewProjection = "uViewProjection";
constexpr PropertyId kTint = "uTint";
constexpr PropertyId kTime = "uTime";
constexpr PropertyId kBones = "uBones";
constexpr PropertyId kLightmap = "uLightmap";
constexpr PropertyId kLightmapScaleOffset = "uLightmapScaleOffset";

// Shared by the static methods of Graphics and by each DrawCall. The viewport starts as the whole
// screen, since no target is set yet.
struct State {
    State() {
        setup.viewport = {0, 0, Screen::width(), Screen::height()};
        // Corners from -1 to 1 span clip space, so the quad fills the viewport when no matrix
        // moves it.
        unitQuad.AddQuad({.position = {-1, -1, 0}, .uv0 = {0, 0}}, {.position = {-1, 1, 0}, .uv0 = {0, 1}},
                         {.position = {1, 1, 0}, .uv0 = {1, 1}}, {.position = {1, -1, 0}, .uv0 = {1, 0}});
    }

    Graphics::Setup setup;
    // Derived from the setup's view and projection. Change those through SetMatrices, or this goes
    // out of step.
    Matrix4x4 viewProjection;
    std::vector<Matrix4x4> bones;  // kept, so that a steady frame allocates nothing
    DynamicGeometry unitQuad;
    std::shared_ptr<Material> copy = Material::Create("Hidden/Blit");
    std::shared_ptr<Shader> error = Shader::Find("Hidden/Error");
};

Graphics::Setup& Current() { return PerRun<State>().setup; }

// Done for every operation: since the last one the target may have been released, or the screen resized.
RenderDevice& ReadyDevice(std::optional<PixelRect> scissor) {
    RenderDevice& device = RenderDevice::Current();
    const Graphics::Setup& setup = Current();
    if (!setup.target) device.ResizeScreen(Screen::width(), Screen::height());
    device.SetTarget(setup.target ? &setup.target->OnDevice(device) : nullptr);
    device.SetViewport(setup.viewport);
    // The scissor is the caller's choice: draws pass the one in the setup, clears pass the
    // viewport, and reading pixels passes none.
    device.SetScissor(scissor);
    return device;
}

// One draw of some geometry with each pass of a material.
class DrawCall {
public:
    // Keeps references to the material and the options, so it must not outlive the call that made
    // it.
    DrawCall(const Material& material, const DrawOptions& options, bool skinned)
        : _material(material), _options(options), _skinned(skinned) {}

    void Run(const GpuGeometry& geometry, Topology topology, IndexRange range) {
        _shader = _state.setup.replacement ? _state.setup.replacement.get() : Living(_material.shader());
        if (!_shader) _shader = _state.error.get();
        // UsePass may point `_shader` at the error shader, so the loop holds on to the wanted one
        // for its pass count and its later passes.
        const Shader& wanted = *_shader;
        for (int pass = 0; pass < wanted.passCount(); ++pass) {
            if (_options.pass >= 0 && pass != _options.pass) continue;
            // A pass without a program is drawn with the error shader's first pass instead; if
            // that has none either, the pass is skipped.
            if (UsePass(wanted, pass) || UsePass(*_state.error, 0)) _device.Draw(geometry, topology, range);
        }
    }

private:
    bool UsePass(const Shader& shader, int pass) {
        // Set before anything is looked up, because the bindings and uniforms below take their
        // declared properties and fallbacks from this shader.
        _shader = &shader;
        const GpuProgram* program = shader.ProgramFor(_device, pass, _material.keywords(), _skinned);
        if (!program) return false;
        _device.Use(*program, StateOf(shader.pass(pass)));
        for (const Uniform& uniform : program->uniforms) Feed(uniform);
        return true;
    }

    RenderState StateOf(const ShaderPass& pass) const {
        RenderState state = pass.state;
        // A binding lets a property override part of the pass's fixed state; a value of 2.9 is
        // applied as 2.
        for (const auto& binding : pass.bindings) binding.apply(state, TruncateToInt(VectorOf(binding.property).x));
        // A mirroring turns the winding round.
        if (state.cull != CullMode::Off && _options.model.determinant() < 0) {
            state.cull = state.cull == CullMode::Front ? CullMode::Back : CullMode::Front;
        }
        return state;
    }

    void Feed(const Uniform& uniform) {
        if (uniform.type == UniformType::Matrix) return _device.SetUniform(uniform, MatrixOf(uniform.id).data());
        if (uniform.type != UniformType::Texture) {
            const Vector4 value = VectorOf(uniform.id);
            return _device.SetUniform(uniform, std::array{value.x, value.y, value.z, value.w}.data());
        }
        // Matrices and vectors have returned by now, so the bones arrive here as a texture
        // uniform. In a draw without skinning the name is looked up like that of any other
        // texture.
        if (uniform.id == kBones && _skinned) return _device.SetMatrices(uniform, BoneMatrices());
        const Texture* texture = TextureOf(uniform.id);
        // Reading the texture that is being drawn into has no defined result.
        if (texture == _state.setup.target.get()) texture = Texture2D::blackTexture().get();
        _device.SetTexture(uniform, texture->OnDevice(_device), texture->sampling());
    }

    // One for each bone of the mesh.
    std::span<const Matrix4x4> BoneMatrices() const {
        if (_options.boneSlots.empty()) return _options.bones;
        // The buffer is shared through State, so the span returned is good until the next draw
        // that fills it.
        std::vector<Matrix4x4>& each = _state.bones;
        each.clear();
        for (const std::uint32_t slot : _options.boneSlots) {
            // Slots {2, 0, 2} give bones 2, 0 and 2 again. A slot past the given bones gets a
            // default matrix instead of a read out of bounds.
            each.push_back(slot < _options.bones.size() ? _options.bones[slot] : Matrix4x4());
        }
        return each;
    }

    template <class T>
    const T* Find(PropertyId id) const {
        const T* value = _options.properties ? _options.properties->Find<T>(id) : nullptr;
        if (!value) value = _material.properties().Find<T>(id);
        // The globals are asked only for what the shader does not declare. A declared property
        // that nobody has set answers null, so that its own fallback is used and not a global of
        // the same name.
        return value || _shader->FindProperty(id) ? value : Shader::globals().Find<T>(id);
    }

    Vector4 FallbackOf(PropertyId id) const {
        const ShaderProperty* property = _shader->FindProperty(id);
        return property ? property->fallback : Vector4::zero();
    }

    Vector4 VectorOf(PropertyId id) const {
        if (id == kTint) return {_options.tint.r, _options.tint.g, _options.tint.b, _options.tint.a};
        if (id == kTime) return {Time::time(), 0, 0, 0};
        // Without a lightmap this is zero, not the (1, 1, 0, 0) that the options hold by default.
        if (id == kLightmapScaleOffset) return _options.lightmap ? _options.lightmapScaleOffset : Vector4::zero();
        const auto* value = Find<Vector4>(id);
        return value ? *value : FallbackOf(id);
    }

    Matrix4x4 MatrixOf(PropertyId id) const {
        if (id == kModel) return _options.model;
        if (id == kView) return _state.setup.view;
        if (id == kViewProjection) return _state.viewProjection;
        const auto* value = Find<Matrix4x4>(id);
        return value ? *value : Matrix4x4::zero();
    }

    const Texture* TextureOf(PropertyId id) const {
        const Texture* texture = id == kLightmap ? _options.lightmap : nullptr;
        if (id == kMainTextureId) texture = _options.mainTexture;
        // The draw's own texture wins; the properties are searched only when it gave none.
        if (const auto* set = texture ? nullptr : Find<std::shared_ptr<Texture>>(id)) texture = set->get();
        if (Living(texture)) return texture;
        // A fallback whose x is above 0 means white. An undeclared property has a zero fallback
        // and so gets black.
        return (FallbackOf(id).x > 0 ? Texture2D::whiteTexture() : Texture2D::blackTexture()).get();
    }

    State& _state = PerRun<State>();
    // Must stay below `_state`, which its initialiser reads. This is also where target, viewport
    // and scissor reach the device, before the geometry is fetched and drawn.
    RenderDevice& _device = ReadyDevice(_state.setup.scissor);
    const Material& _material;
    const DrawOptions& _options;
    const Shader* _shader = nullptr;
    bool _skinned;
};

}  // namespace

void Graphics::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
    Current().target = std::move(target);
    // The new target has to be stored first, because targetRect reads it.
    Current().viewport = targetRect();
    Current().scissor.reset();
}

const std::shared_ptr<RenderTexture>& Graphics::renderTarget() { return Current().target; }

PixelRect Graphics::targetRect() {
    const auto& target = Current().target;
    return {0, 0, target ? target->width() : Screen::width(), target ? target->height() : Screen::height()};
}

void Graphics::SetViewport(const PixelRect& viewport) { Current().viewport = viewport.Intersection(targetRect()); }

void Graphics::SetScissor(std::optional<PixelRect> scissor) {
    Current().scissor = scissor ? std::optional(scissor->Intersection(targetRect())) : std::nullopt;
}

void Graphics::SetMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
    Current().view = view;
    Current().projection = projection;
    // The view applies first, then the projection. The product is kept so that draws need not
    // multiply again.
    PerRun<State>().viewProjection = projection * view;
}

void Graphics::UsePixelSpace() {
    const PixelRect& viewport = Current().viewport;
    // An empty viewport counts as one pixel, which keeps the projection from dividing by zero. At
    // a width of 800, x = 400 lands in the middle.
    Matrix4x4 projection = Matrix4x4::Ortho(0, std::max(viewport.width, 1), 0, std::max(viewport.height, 1), -1, 1);
    // With no z scale left, vertices of different z end at the same depth and none is clipped for
    // it.
    projection(2, 2) = 0;
    SetMatrices({}, projection);
}

void Graphics::SetReplacementShader(std::shared_ptr<Shader> shader) { Current().replacement = std::move(shader); }

void Graphics::Clear(std::optional<Color> color, bool depth) {
    // The viewport stands in for the scissor to bound the clear, and the scissor of the setup is
    // ignored. `depth` is passed twice, the second time for the stencil.
    ReadyDevice(Current().viewport).Clear(color, depth, depth);
}

void Graphics::ClearStencil() { ReadyDevice(Current().viewport).Clear(std::nullopt, false, true); }

void Graphics::Draw(const Mesh& mesh, int subMesh, const Material& material, const DrawOptions& options) {
    const IndexRange range = mesh.RangeOf(subMesh);
    if (range.count == 0) return;
    // Skinning needs both bones from the draw and weights in the mesh; with one of them missing
    // the mesh is drawn unskinned.
    DrawCall(material, options, !options.bones.empty() && !mesh.boneWeights().empty())
        .Run(mesh.OnDevice(RenderDevice::Current()), Topology::Triangles, range);
}

void Graphics::Draw(const DynamicGeometry& geometry, IndexRange range, const Material& material,
                    const DrawOptions& options) {
    const std::size_t available = geometry.indices().size();
    // Compared by subtraction, since first + count could wrap round. With 6 indices, first 4 and
    // count 3 is refused, as 3 > 2.
    if (range.count == 0 || range.first > available || range.count > available - range.first) return;
    DrawCall(material, options, false).Run(geometry.OnDevice(RenderDevice::Current()), geometry.topology(), range);
}

void Graphics::Blit(const Texture* source, std::shared_ptr<RenderTexture> destination, const Material* material,
                    int pass) {
    // A texture cannot be read while it is drawn into, and Feed would put black in its place, so
    // the source is copied first. The second Blit moves the render target off the temporary before
    // it is released.
    if (source && source == destination.get()) {
        const auto between = RenderTexture::GetTemporary(source->width(), source->height());
        Blit(source, between);
        Blit(between.get(), std::move(destination), material, pass);
        return RenderTexture::ReleaseTemporary(between);
    }
    SetRenderTarget(std::move(destination));
    Cover(source, material, pass);
}

void Graphics::Cover(const Texture* source, const Material* material, int pass) {
    const Scope scope;
    const State& state = PerRun<State>();
    SetMatrices({}, {});
    // A replacement set by the caller would otherwise take over the shader of the copy. The Scope
    // above puts it back.
    SetReplacementShader(nullptr);
    Draw(state.unitQuad, state.unitQuad.all(), material ? *material : *state.copy,
         {.mainTexture = source, .pass = pass});
}

Bitmap Graphics::ReadPixels(const PixelRect& area) {
    // An area that sticks out shrinks when intersected: at a target width of 100, x = 90 with
    // width 20 becomes width 10 and throws.
    if (area.Intersection(targetRect()) != area) throw std::out_of_range("The pixels to read lie outside the target");
    return ReadyDevice(std::nullopt).ReadPixels(area);
}

void Graphics::CopyViewport(const RenderTexture& destination) {
    RenderDevice& device = ReadyDevice(std::nullopt);
    device.CopyPixels(Current().viewport, destination.OnDevice(device));
}

Graphics::Scope::Scope() : _saved(Current()) {}

Graphics::Scope::~Scope() {
    // The combined matrix is not part of Setup, so SetMatrices rebuilds it from the saved pair,
    // before `_saved` is moved away.
    SetMatrices(_saved.view, _saved.projection);
    Current() = std::move(_saved);
}

void Graphics::Describe(Type<Graphics>& type) { type.Static("Blit", &Graphics::Blit).Defaults(nullptr, -1); }

}  // namespace kavrix
