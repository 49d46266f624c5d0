/*
 * Implements textures that are drawn into, with a per-run pool that reuses temporary ones.
 * GetTemporary takes a fitting texture out of the pool or makes a new one, and ReleaseTemporary
 * puts it back, so the pool holds textures only while they rest. The pool ages once per Present
 * phase and drops what has rested too long. Device memory is requested through OnDevice, not by
 * the constructor.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/base/frame_hook.h"
#include "engine/reflect/type.h"
#include "engine/render/graphics.h"
#include "engine/render/living.h"

namespace kavrix {
namespace {

constexpr int kFramesOfRest = 30;

struct Pool {
    struct Resting {
        std::shared_ptr<RenderTexture> texture;
        int frames = 0;
    };

    // A texture enters with 0. The 31st call raises that to 31, which exceeds kFramesOfRest, and
    // the pool lets go of it.
    void Age() {
        for (Resting& entry : resting) ++entry.frames;
        std::erase_if(resting, [](const Resting& entry) { return entry.frames > kFramesOfRest; });
    }

    std::vector<Resting> resting;
    FrameHook hook{FramePhase::Present, "RenderTexture pool", [this] { Age(); }};
};

}  // namespace

// Any positive depth is stored as 24, so depth() reports 24 after a request for 16.
RenderTexture::RenderTexture(int width, int height, int depth) : Texture(width, height), _depth(depth > 0 ? 24 : 0) {
    SetWrapMode(TextureWrapMode::Clamp);
}

// Four bytes a pixel, or eight with depth and stencil: 256 x 256 with depth counts as 524288
// bytes.
std::size_t RenderTexture::byteSize() const {
    return IsCreated() ? static_cast<std::size_t>(width()) * height() * (_depth > 0 ? 8 : 4) : 0;
}

void RenderTexture::Create() { OnDevice(RenderDevice::Current()); }

std::shared_ptr<RenderTexture> RenderTexture::active() { return Graphics::renderTarget(); }
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) { Graphics::SetRenderTarget(std::move(target)); }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    auto& resting = PerRun<Pool>().resting;
    const auto fitting = std::ranges::find_if(resting, [&](const Pool::Resting& entry) {
        const RenderTexture* texture = Living(entry.texture);
        return texture && texture->width() == width && texture->height() == height &&
               (texture->depth() > 0) == (depth > 0);
    });
    if (fitting == resting.end()) {
        auto texture = std::make_shared<RenderTexture>(width, height, depth);
        texture->SetName("Temporary");
        return texture;
    }
    // Moved out before the erase, which invalidates the iterator.
    auto texture = std::move(fitting->texture);
    resting.erase(fitting);
    // The last user may have changed these two settings.
    texture->SetFilterMode(FilterMode::Bilinear);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    return texture;
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    auto& resting = PerRun<Pool>().resting;
    // A second release is ignored; otherwise the texture would rest twice and two later callers
    // would share it.
    if (!texture || std::ranges::count(resting, texture, &Pool::Resting::texture) > 0) return;
    resting.push_back({std::move(texture)});
}

GpuTexture& RenderTexture::OnDevice(RenderDevice& device) const {
    const TextureLayout layout{.width = width(), .height = height(), .target = true, .depthAndStencil = _depth > 0};
    return _gpu.Get(
        device, [&] { return device.CreateTexture(layout); }, [](GpuTexture&) {});
}

void RenderTexture::Describe(Type<RenderTexture>& type) {
    // Each Defaults(0) repeats the default of `depth`, which a function pointer does not carry.
    type.Extends<Texture>()
        .Constructor<int, int, int>()
        .Defaults(0)
        .Property("depth", &RenderTexture::depth)
        .Method("IsCreated", &RenderTexture::IsCreated)
        .Method("Create", &RenderTexture::Create)
        .Method("Release", &RenderTexture::Release)
        .StaticProperty("active", &RenderTexture::active, &RenderTexture::SetActive)
        .Static("GetTemporary", &RenderTexture::GetTemporary)
        .Defaults(0)
        .Static("ReleaseTemporary", &RenderTexture::ReleaseTemporary);
}

}  // namespace kavrix
