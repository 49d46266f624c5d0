/*
 * Implements the render device on OpenGL ES. The screen is a texture of its own, which drawing
 * goes to when no target is set; ShowScreen() copies it into the window's framebuffer. The device
 * remembers the bound program, render state, scissor and target, both to skip repeated GL calls
 * and to put them back after work on another framebuffer, which goes through Aside(). GL calls
 * that change these behind its back would make the remembered values wrong.
 */
#include "engine/render/device/gl_device.h"

#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/device/gl_resources.h"

namespace kavrix {
namespace {

// In the order of our enumerations.
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum kComparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kStencilOps[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                  GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};

// A material may hold any number; one that names nothing counts as the first.
template <class Enum, std::size_t N>
GLenum Translate(const GLenum (&table)[N], Enum value) {
    // A negative number turns into a huge index and so falls back too. In kComparisons, which has
    // nine entries, 42 and -1 both give GL_ALWAYS.
    const auto index = static_cast<std::size_t>(value);
    return table[index < N ? index : 0];
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Apply(const RenderState& state) {
    const RenderState opaque;
    // Blending is on as soon as one factor differs from those of a default RenderState, which
    // stands for opaque drawing.
    Switch(GL_BLEND, state.sourceColor != opaque.sourceColor || state.destinationColor != opaque.destinationColor ||
                         state.sourceAlpha != opaque.sourceAlpha || state.destinationAlpha != opaque.destinationAlpha);
    glBlendFuncSeparate(Translate(kBlendFactors, state.sourceColor), Translate(kBlendFactors, state.destinationColor),
                        Translate(kBlendFactors, state.sourceAlpha), Translate(kBlendFactors, state.destinationAlpha));

    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    glDepthFunc(Translate(kComparisons, state.depthTest));
    glDepthMask(state.depthWrite);

    const auto writes = [&](ColorWriteMask channel) { return (state.colorMask & static_cast<int>(channel)) != 0; };
    glColorMask(writes(ColorWriteMask::Red), writes(ColorWriteMask::Green), writes(ColorWriteMask::Blue),
                writes(ColorWriteMask::Alpha));

    Switch(GL_STENCIL_TEST, state.stencilTest != CompareFunction::Disabled);
    // The reference is cut to the eight bits of the stencil buffer: 257 counts as 1.
    glStencilFunc(Translate(kComparisons, state.stencilTest), state.stencilReference & 255, state.stencilReadMask);
    // The stencil changes just where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, Translate(kStencilOps, state.stencilPass));
    glStencilMask(state.stencilWriteMask);
}

std::string GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null on failure, from which a std::string must not be built.
    return text ? text : "";
}

// Past this a frame that has not been run is taken to be stuck, and the next one goes ahead.
constexpr GLuint64 kLongestFrameWait = 1'000'000'000;  // nanoseconds

class GlDevice : public RenderDevice {
public:
    GlDevice() {
        // Rows of pixels arrive without padding. GL's default of 4 would misread rows whose byte
        // length is not a multiple of four.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glFrontFace(GL_CW);
        // Stays on, because GL writes no depth while the test is off. Drawing that ignores depth
        // uses GL_ALWAYS instead.
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_DITHER);
        glGenTextures(1, &_matrixTexture);
        // SetTarget(nullptr) dereferences `_screen`, so a screen has to exist before the first
        // real size is known.
        ResizeScreen(1, 1);
    }

    // The memory is counted in bytes, shifted to megabytes and quartered: 8 GiB of main memory
    // give 8192 / 4 = 2048.
    GraphicsInfo info() const override {
        GraphicsInfo info{.name = GlText(GL_RENDERER), .vendor = GlText(GL_VENDOR), .version = GlText(GL_VERSION)};
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        info.maxTextureSize = std::min(largest, Bitmap::kLargestSide);
        // OpenGL ES does not tell; like a phone's, the graphics processor is taken to use a quarter of main memory.
        info.memoryMegabytes = static_cast<int>((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20) / 4);
        return info;
    }

    std::unique_ptr<GpuTexture> CreateTexture(const TextureLayout& layout) override { return MakeTexture(layout); }
    std::unique_ptr<GpuGeometry> CreateGeometry() override { return std::make_unique<GlGeometry>(lifetime()); }
    std::unique_ptr<GpuProgram> CreateProgram(const std::string& vertex, const std::string& fragment) override {
        // Forgets the bound program, so the next Use() binds its own whatever the creation leaves
        // in place.
        _program = 0;
        return std::make_unique<GlProgram>(lifetime(), vertex, fragment);
    }

    void SetTarget(GpuTexture* target) override {
        // Null means the screen texture, not framebuffer 0, which is the window.
        _framebuffer = (target ? static_cast<GlTexture*>(target) : _screen.get())->framebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    }

    void SetViewport(const PixelRect& area) override { glViewport(area.x, area.y, area.width, area.height); }

    void SetScissor(std::optional<PixelRect> area) override {
        _scissor = area;
        Switch(GL_SCISSOR_TEST, area.has_value());
        if (area) glScissor(area->x, area->y, area->width, area->height);
    }

    // In GL the scissor limits a clear but the viewport does not. The default state set here stays
    // in force until the next SetState().
    void Clear(std::optional<Color> color, bool depth, bool stencil) override {
        SetState({});  // the write masks hold for clearing too
        if (color) glClearColor(color->r, color->g, color->b, color->a);
        glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0) |
                (stencil ? GL_STENCIL_BUFFER_BIT : 0));
    }

    Bitmap ReadPixels(const PixelRect& area) override {
        Bitmap bitmap(area.width, area.height);
        // Reads from the current target, since binding GL_FRAMEBUFFER sets the framebuffer for
        // reading as well as for drawing.
        glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes().data());
        return bitmap;
    }

    void Use(const GpuProgram& program, const RenderState& state) override {
        const GLuint name = static_cast<const GlProgram&>(program).name();
        if (std::exchange(_program, name) != name) glUseProgram(name);
        SetState(state);
    }

    // glUniform calls act on the program in use, so Use() has to come first. Textures are skipped
    // here because SetTexture() and SetMatrices() bind them.
    void SetUniform(const Uniform& uniform, const float* values) override {
        switch (uniform.type) {
            case UniformType::Float: return glUniform1fv(uniform.location, 1, values);
            case UniformType::Vector2: return glUniform2fv(uniform.location, 1, values);
            case UniformType::Vector3: return glUniform3fv(uniform.location, 1, values);
            case UniformType::Vector4: return glUniform4fv(uniform.location, 1, values);
            case UniformType::Matrix: return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, values);
            case UniformType::Texture: return;
        }
    }

    void SetTexture(const Uniform& uniform, GpuTexture& texture, Sampling sampling) override {
        static_cast<GlTexture&>(texture).Bind(uniform.location, sampling);
    }

    void SetMatrices(const Uniform& uniform, std::span<const Matrix4x4> matrices) override {
        // For this uniform `location` serves as the number of a texture unit.
        glActiveTexture(GL_TEXTURE0 + uniform.location);
        glBindTexture(GL_TEXTURE_2D, _matrixTexture);
        // Float textures of this format cannot be filtered in OpenGL ES, and the default minifying
        // filter would ask for mipmaps that are not there.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // Each matrix fills one row of four RGBA texels. Three matrices make a texture 4 wide and
        // 3 high, in which texel (0, 1) holds the first four floats of the second matrix.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 4, matrices.size(), 0, GL_RGBA, GL_FLOAT, matrices.data());
    }

    void ResizeScreen(int width, int height) override {
        if (_screen && _screen->layout().width == width && _screen->layout().height == height) return;
        // A new size means a new, cleared texture; the old picture is lost. The old framebuffer
        // may go with it, so the target is set again below.
        _screen = MakeTexture({.width = width, .height = height, .target = true, .depthAndStencil = true});
        SetTarget(nullptr);
    }

    void ShowScreen(const PixelRect& area) override {
        Aside(0, [&] {
            // Blackens the whole window, so that what `area` does not cover shows as bars.
            Clear(Color::black(), false, false);
            CopyFrom(_screen->framebuffer(), {0, 0, _screen->layout().width, _screen->layout().height}, area);
            // The picture's alpha is a leftover of blending; a compositor must not see through the window.
            SetState({.colorMask = static_cast<int>(ColorWriteMask::Alpha)});
            // Called directly, because Clear() would reset the colour mask to the default. The
            // clear colour is still the black from above.
            glClear(GL_COLOR_BUFFER_BIT);
        });
    }

    // A frame is run while the next one is made, which then waits for it: offscreen, where no display keeps frames
    // apart, the driver would otherwise queue as many as are made, and hold all that they use.
    void EndFrame() override {
        if (_lastFrameRun) {
            glClientWaitSync(_lastFrameRun, 0, kLongestFrameWait);
            glDeleteSync(_lastFrameRun);
        }
        // Marks the end of the frame just made. When frame 5 ends, the wait above is for the fence
        // of frame 4, so at most one finished frame is normally still pending on return.
        _lastFrameRun = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // The wait does not flush by itself; without this the fence might not reach the graphics
        // processor, and the wait could run into its time limit.
        glFlush();
    }

    void CopyPixels(const PixelRect& area, GpuTexture& target) override {
        const auto& texture = static_cast<GlTexture&>(target);
        Aside(texture.framebuffer(), [&] {
            // `_framebuffer` still names the current target here, as Aside() binds the other one
            // without recording it. The area is stretched if the sizes differ.
            CopyFrom(_framebuffer, area, {0, 0, texture.layout().width, texture.layout().height});
        });
    }

private:
    void UploadTexture(GpuTexture& texture, ByteView pixels) override {
        static_cast<GlTexture&>(texture).Upload(pixels);
    }

    void UploadGeometry(GpuGeometry& geometry, const GeometryData& data) override {
        static_cast<GlGeometry&>(geometry).Upload(data);
    }

    void DrawIndices(const GpuGeometry& geometry, Topology topology, IndexRange range) override {
        static_cast<const GlGeometry&>(geometry).Bind();
        // With an index buffer bound, the pointer is an offset in bytes: a range that starts at
        // index 6 begins at byte 24.
        glDrawElements(topology == Topology::Lines ? GL_LINES : GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
    }

    std::unique_ptr<GlTexture> MakeTexture(const TextureLayout& layout) {
        auto texture = std::make_unique<GlTexture>(lifetime(), layout);
        // The contents of new texture storage are undefined, so a target starts out transparent,
        // with its depth and stencil cleared.
        if (layout.target) Aside(texture->framebuffer(), [&] { Clear(Color::clear(), true, true); });
        return texture;
    }

    // Works on the whole of another framebuffer, and leaves target, scissor and state as they were.
    template <class Work>
    void Aside(GLuint framebuffer, Work work) {
        // Copied before the work, which may change `_state` through Clear() or SetState(). The
        // viewport is neither set nor restored, so the work should keep to clears and blits, which
        // ignore it.
        const auto state = _state;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glDisable(GL_SCISSOR_TEST);
        work();
        // The target may have been freed meanwhile, and binding its name would make a new one.
        glBindFramebuffer(GL_FRAMEBUFFER, glIsFramebuffer(_framebuffer) ? _framebuffer : 0);
        SetScissor(_scissor);
        // Before the first SetState() there is nothing to restore.
        if (state) SetState(*state);
    }

    static void CopyFrom(GLuint framebuffer, const PixelRect& from, const PixelRect& to) {
        // Binds the reading side alone; the drawing side stays with the framebuffer that Aside()
        // bound, which receives the copy.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        // A blit takes corners, not sizes: {10, 20, 100, 50} becomes 10, 20, 110, 70. It obeys the
        // scissor, which Aside() has turned off.
        glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, to.y, to.x + to.width,
                          to.y + to.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }

    void SetState(const RenderState& state) {
        // `_state` starts empty and an empty optional differs from any state, so the first call
        // always reaches GL.
        if (_state != state) Apply(state);
        _state = state;
    }

    std::unique_ptr<GlTexture> _screen;
    std::optional<RenderState> _state;
    std::optional<PixelRect> _scissor;
    GLuint _framebuffer = 0;
    GLuint _program = 0;
    GLuint _matrixTexture = 0;
    GLsync _lastFrameRun = nullptr;
};

}  // namespace

// The constructor already makes GL calls, so a GL context must be current on the calling thread.
std::shared_ptr<RenderDevice> MakeGlDevice() { return std::make_shared<GlDevice>(); }

}  // namespace kavrix
