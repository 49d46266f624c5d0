// Drawing, now: the current target and matrices, and the draws that go there. Cameras set both up before they ask
// anybody to draw.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/device/render_device.h"

namespace kavrix {

class DynamicGeometry;
class Material;
class Mesh;
class PropertyBlock;
class RenderTexture;
class Shader;
class Texture;
template <class T>
class Type;

struct DrawOptions {
    Matrix4x4 model = Matrix4x4::identity();
    const Texture* mainTexture = nullptr;       // in place of the material's "_MainTex"
    const PropertyBlock* properties = nullptr;  // in place of the material's
    Color tint = {1, 1, 1, 1};                  // multiplies the vertex colours: a fade needs no new vertices
    // For a mesh with bone weights: each bone's matrix times its bind pose. `model` applies after them.
    std::span<const Matrix4x4> bones;
    // Where given, bone i of the mesh takes `bones[boneSlots[i]]`, so that bones which share a matrix have it once.
    std::span<const std::uint32_t> boneSlots;
    const Texture* lightmap = nullptr;
    Vector4 lightmapScaleOffset = {1, 1, 0, 0};
    int pass = -1;  // all of them
};

class Graphics {
public:
    // Null is the screen. The viewport becomes the whole target and the scissor rectangle is lifted.
    static void SetRenderTarget(std::shared_ptr<RenderTexture> target);
    static const std::shared_ptr<RenderTexture>& renderTarget();
    static PixelRect targetRect();

    static void SetViewport(const PixelRect& viewport);
    static void SetScissor(std::optional<PixelRect> scissor);
    static void SetMatrices(const Matrix4x4& view, const Matrix4x4& projection);
    // World units become pixels of the viewport, from its bottom left corner; z does not matter.
    static void UsePixelSpace();

    // Both keep within the viewport. Clearing depth clears the stencil too.
    static void Clear(std::optional<Color> color, bool depth);
    static void ClearStencil();

    // A material without a working shader draws magenta. A sub-mesh or range that does not exist draws nothing.
    static void Draw(const Mesh& mesh, int subMesh, const Material& material, const DrawOptions& options = {});
    static void Draw(const DynamicGeometry& geometry, IndexRange range, const Material& material,
                     const DrawOptions& options = {});

    // Covers `destination` (null: the screen) with `source`, which a material gets as its "_MainTex".
    // `destination` is the render target afterwards.
    static void Blit(const Texture* source, std::shared_ptr<RenderTexture> destination,
                     const Material* material = nullptr, int pass = -1);
    // The same for the viewport of the current target.
    static void Cover(const Texture* source, const Material* material = nullptr, int pass = -1);

    // Of the render target. Throws when `area` does not lie within it.
    static Bitmap ReadPixels(const PixelRect& area);
    // Stretches the viewport of the render target over another texture.
    static void CopyViewport(const RenderTexture& destination);

    // While set, every draw uses this shader with its own material's properties.
    static void SetReplacementShader(std::shared_ptr<Shader> shader);

    // Puts back target, viewport, scissor, matrices and replacement shader when it ends.
    class Scope;

    static void Describe(Type<Graphics>& type);

    struct Setup {
        std::shared_ptr<RenderTexture> target;
        PixelRect viewport;
        std::optional<PixelRect> scissor;
        Matrix4x4 view = Matrix4x4::identity();
        Matrix4x4 projection = Matrix4x4::identity();
        std::shared_ptr<Shader> replacement;
    };
};

class Graphics::Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Setup _saved;
};

}  // namespace kavrix
