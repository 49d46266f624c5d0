/*
 * Wraps OpenGL textures, vertex arrays and shader programs in objects that make their GL names on
 * construction and delete them on destruction. Textures and geometry start without contents:
 * Upload fills them, and Bind makes them current for a draw and sets the state that GL keeps
 * outside their data. A program is compiled, linked and has its uniforms listed while it is
 * constructed, so one that exists is ready for use. The calls act on the current context and leave
 * their bindings changed.
 */
#include "engine/render/device/gl_resources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/scope_exit.h"

namespace kavrix {
namespace {

// The layout of one vertex stream, found by the numeric value of its VertexSlot.
struct SlotFormat {
    GLint components;
    GLenum type;
    std::array<float, 4> absent;  // what a shader reads when the geometry has no such stream
};

// The order must follow VertexSlot, whose value is the index here and the attribute number in the
// shader. A missing colour reads as white, and missing bone weights put the whole weight on the
// first bone.
constexpr SlotFormat kSlotFormats[] = {
    {3, GL_FLOAT, {0, 0, 0, 1}}, {3, GL_FLOAT, {0, 1, 0, 0}}, {4, GL_UNSIGNED_BYTE, {1, 1, 1, 1}},
    {2, GL_FLOAT, {0, 0, 0, 1}}, {2, GL_FLOAT, {0, 0, 0, 1}}, {4, GL_INT, {0, 0, 0, 0}},
    {4, GL_FLOAT, {1, 0, 0, 0}},
};

// Leaves `unit` active, which the callers need: their glTexParameteri and glTexSubImage2D calls
// act on the texture of the active unit.
void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Also serves for magnification with `mipmaps` false, because GL accepts only GL_NEAREST and
// GL_LINEAR there.
GLint MinifyingFilter(FilterMode filter, bool mipmaps) {
    if (filter == FilterMode::Point) return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (!mipmaps) return GL_LINEAR;
    return filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

GLint WrapOf(TextureWrapMode wrap) {
    if (wrap == TextureWrapMode::Repeat) return GL_REPEAT;
    return wrap == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
}

// A type not listed gives nullopt, and ListUniforms then leaves that uniform out.
std::optional<UniformType> UniformTypeOf(GLenum type) {
    switch (type) {
        case GL_FLOAT: return UniformType::Float;
        case GL_FLOAT_VEC2: return UniformType::Vector2;
        case GL_FLOAT_VEC3: return UniformType::Vector3;
        case GL_FLOAT_VEC4: return UniformType::Vector4;
        case GL_FLOAT_MAT4: return UniformType::Matrix;
        case GL_SAMPLER_2D: return UniformType::Texture;
        default: return std::nullopt;
    }
}

// Works for shaders and programs, whose log functions take the same arguments. A log longer than
// the buffer is cut short.
template <class ReadLog>
[[noreturn]] void ThrowLog(ReadLog readLog, GLuint object) {
    char log[2048] = "";
    readLog(object, sizeof log, nullptr, log);
    throw std::runtime_error(log);
}

void AttachStage(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    // Runs on success too: GL only marks an attached shader for deletion and keeps it until its
    // program lets go of it.
    const ScopeExit release([shader] { glDeleteShader(shader); });
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) ThrowLog(glGetShaderInfoLog, shader);
    glAttachShader(program, shader);
}

GLuint Link(const std::string& vertex, const std::string& fragment) {
    GLuint program = glCreateProgram();
    // Holds `program` by reference, so the exchange in the return statement leaves it 0 for this
    // guard, and GL ignores deleting program 0. If a stage or the link throws, the real name is
    // still there and is deleted.
    const ScopeExit releaseOnFailure([&program] { glDeleteProgram(program); });
    AttachStage(program, GL_VERTEX_SHADER, vertex);
    AttachStage(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) ThrowLog(glGetProgramInfoLog, program);
    return std::exchange(program, 0);
}

}  // namespace

GlTexture::GlTexture(std::weak_ptr<const void> device, const TextureLayout& layout)
    : _device(std::move(device)), _layout(layout) {
    glGenTextures(1, &_texture);
    BindTexture(kSpareTextureUnit, _texture);
    // One level for each halving down to 1x1: a 256x64 texture has bit_width(256) = 9 levels.
    const int levels = layout.mipmaps ? std::bit_width<unsigned>(std::max(layout.width, layout.height)) : 1;
    // This storage is immutable, so size and format are settled here and Upload can only replace
    // the contents.
    glTexStorage2D(GL_TEXTURE_2D, levels, layout.alphaOnly ? GL_R8 : GL_RGBA8, layout.width, layout.height);
    // The single byte lies in the red channel. The swizzle makes colour read as 1 and alpha read
    // as red, so a byte of 255 samples as opaque white and 0 as transparent white.
    if (layout.alphaOnly) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    if (layout.target) MakeFramebuffer();
}

GlTexture::~GlTexture() {
    if (_device.expired()) return;
    // Names that were never made are 0, which GL ignores, so a texture that is no target needs no
    // test.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_depthAndStencil);
    glDeleteTextures(1, &_texture);
}

void GlTexture::MakeFramebuffer() {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (!_layout.depthAndStencil) return;
    glGenRenderbuffers(1, &_depthAndStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthAndStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _layout.width, _layout.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthAndStencil);
}

void GlTexture::Upload(ByteView pixels) {
    BindTexture(kSpareTextureUnit, _texture);
    // GL gets a bare pointer, so `pixels` must cover the whole picture: one byte a pixel for an
    // alpha-only layout, four otherwise.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _layout.width, _layout.height, _layout.alphaOnly ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
    // Only level 0 was written; without this the smaller levels would keep the earlier picture.
    if (_layout.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::Bind(int unit, Sampling sampling) {
    BindTexture(unit, _texture);
    // Filter and wrap belong to the texture object, not to the unit, so they are set only when
    // they change. `_sampling` starts empty, which makes the first Bind set them. One texture on
    // two units shares whichever sampling was bound last.
    if (_sampling == sampling) return;
    _sampling = sampling;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(sampling.filter, _layout.mipmaps));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, MinifyingFilter(sampling.filter, false));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(sampling.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(sampling.wrap));
}

GlGeometry::GlGeometry(std::weak_ptr<const void> device) : _device(std::move(device)) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(2, _buffers);
}

GlGeometry::~GlGeometry() {
    if (_device.expired()) return;
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(2, _buffers);
}

void GlGeometry::Upload(const GeometryData& data) {
    // What changes once is likely to change again.
    const GLenum usage = std::exchange(_filled, true) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // Must come first: the index buffer's binding and the attribute pointers below are recorded in
    // the bound vertex array.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, data.vertices.size(), data.vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size_bytes(), data.indices.data(), usage);

    // An earlier upload may have had more streams. A slot left enabled would go on reading with
    // its old offset and stride.
    for (GLuint slot = 0; slot < std::size(kSlotFormats); ++slot) glDisableVertexAttribArray(slot);
    _slotsInUse = 0;
    for (const VertexAttribute& attribute : data.attributes) {
        const auto slot = static_cast<GLuint>(attribute.slot);
        const SlotFormat& format = kSlotFormats[slot];
        glEnableVertexAttribArray(slot);
        // Takes its data from the buffer bound to GL_ARRAY_BUFFER at this moment. Only bytes are
        // normalized, so 255 arrives as 1.0, while bone indices arrive as floats of the same
        // value.
        glVertexAttribPointer(slot, format.components, format.type, format.type == GL_UNSIGNED_BYTE, attribute.stride,
                              reinterpret_cast<const void*>(attribute.offset));
        // Position and Color alone give 1 | 4 = 5, and Bind then supplies constants for slots 1,
        // 3, 4, 5 and 6.
        _slotsInUse |= 1u << slot;
    }
}

void GlGeometry::Bind() const {
    glBindVertexArray(_vertexArray);
    // These values belong to the context, and a draw with the stream in use leaves them undefined.
    for (GLuint slot = 0; slot < std::size(kSlotFormats); ++slot) {
        if (!(_slotsInUse >> slot & 1)) glVertexAttrib4fv(slot, kSlotFormats[slot].absent.data());
    }
}

GlProgram::GlProgram(std::weak_ptr<const void> device, const std::string& vertex, const std::string& fragment)
    : _device(std::move(device)), _program(Link(vertex, fragment)) {
    ListUniforms();
}

GlProgram::~GlProgram() {
    if (!_device.expired()) glDeleteProgram(_program);
}

void GlProgram::ListUniforms() {
    // glUniform1i below writes to the program in use, so this one has to be it.
    glUseProgram(_program);
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256] = "";
        GLint size = 0;
        GLenum glType = 0;
        glGetActiveUniform(_program, i, sizeof name, nullptr, &size, &glType, name);
        const auto type = UniformTypeOf(glType);
        if (!type) continue;
        int location = glGetUniformLocation(_program, name);
        // Samplers get units in the order GL lists them, written into the program once. The unit
        // then replaces the location: a float at location 3 followed by two samplers is listed
        // with 3, 0 and 1.
        if (type == UniformType::Texture) {
            glUniform1i(location, nextUnit);
            location = nextUnit++;
        }
        uniforms.push_back({name, *type, location});
    }
}

}  // namespace kavrix
