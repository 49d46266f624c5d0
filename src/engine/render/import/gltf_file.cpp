/*
 * Parses a model with tinygltf and turns its accessors into plain numbers. Parse routes the
 * library's file access through OutsideFiles and gathers embedded images by index: those in data
 * URIs during the parse, those in buffer views after it. Read then serves ReadFloats and ReadInts,
 * going from accessor to buffer view to buffer. Indices pass through At and byte ranges through
 * Slice, so a damaged file ends in a throw and not in a read out of bounds.
 */
#include "engine/render/import/gltf_file.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

// The count comes from the file and decides an allocation before any data is looked at, so it is
// capped at 16,777,216 elements.
constexpr std::size_t kMostElements = 1 << 24;

// The library sees no file system: buffers come through `read`, and images are left to the asset loader.
struct OutsideFiles {
    // The callbacks hold `this`, so the object must stay in place for as long as the loader may
    // call them.
    tinygltf::FsCallbacks Callbacks() {
        return {[](const std::string& path, void*) { return EndsWithIgnoreCase(path, ".bin"); },
                [](const std::string& path, void*) { return path; },
                [](Bytes* out, std::string*, const std::string& path, void* self) {
                    auto& files = *static_cast<OutsideFiles*>(self);
                    // Noted even when there is no reader: Parse uses it to tell a model that needs
                    // its buffers from a broken one.
                    files.needed = true;
                    if (files.read) *out = files.read(std::string(WithoutPrefix(path, "./")));
                    return static_cast<bool>(files.read);
                },
                nullptr, this};
    }

    const GltfFile::ReadBuffer& read;
    bool needed = false;
};

// The library does not check the range of an image in a buffer view, so such a one is decoded afterwards.
bool DecodeDataUri(tinygltf::Image* image, int index, std::string*, std::string*, int, int, const unsigned char* bytes,
                   int size, void* images) {
    // Answering true lets the parse go on; Parse decodes this image once the range of its view can
    // be checked.
    if (image->bufferView >= 0) return true;
    static_cast<std::map<int, Bitmap>*>(images)->emplace(index,
                                                         Bitmap::Decode({bytes, static_cast<std::size_t>(size)}));
    return true;
}

ByteView Slice(ByteView bytes, std::size_t offset, std::size_t size) {
    // Comparing with what remains avoids an overflow in offset + size. Of 10 bytes, offset 8 and
    // size 4 throws, as 4 > 2.
    if (offset > bytes.size() || size > bytes.size() - offset) throw std::runtime_error("data lies outside its buffer");
    return bytes.subspan(offset, size);
}

ByteView BytesOfView(const tinygltf::Model& model, int index) {
    const auto& view = GltfFile::At(model.bufferViews, index, "buffer view");
    return Slice(GltfFile::At(model.buffers, view.buffer, "buffer").data, view.byteOffset, view.byteLength);
}

template <class T>
double NumberAt(ByteView bytes, std::size_t index, bool normalized) {
    T value;
    // Copied out, because the data may lie at an address that is not aligned for T.
    std::memcpy(&value, Slice(bytes, index * sizeof value, sizeof value).data(), sizeof value);
    if (!normalized || std::is_floating_point_v<T>) return value;
    // Signed types reach one step further below zero: a byte of 127 gives 1, while -128 gives
    // about -1.008 and is held at -1.
    return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
}

double NumberAt(ByteView bytes, std::size_t index, int componentType, bool normalized) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return NumberAt<std::int8_t>(bytes, index, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return NumberAt<std::uint8_t>(bytes, index, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return NumberAt<std::int16_t>(bytes, index, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return NumberAt<std::uint16_t>(bytes, index, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return NumberAt<std::uint32_t>(bytes, index, normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return NumberAt<float>(bytes, index, normalized);
    }
    throw std::runtime_error(Format("there is no component type {0}", componentType));
}

// An offset past the end makes the subtraction wrap, but Slice tests the offset first and throws.
ByteView From(ByteView bytes, std::size_t offset) { return Slice(bytes, offset, bytes.size() - offset); }

}  // namespace

std::shared_ptr<GltfFile> GltfFile::Parse(ByteView bytes, const ReadBuffer& readBuffer) {
    // The library takes lengths in integers narrower than size_t, so a longer input would be cut
    // short.
    if (bytes.size() > INT_MAX) throw std::runtime_error("the model is too large");
    auto file = std::make_shared<GltfFile>();
    file->_model = std::make_shared<tinygltf::Model>();
    OutsideFiles outside{readBuffer};
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks(outside.Callbacks());
    loader.SetImageLoader(DecodeDataUri, &file->_images);

    std::string error;
    std::string warnings;
    tinygltf::Model* model = file->_model.get();
    const bool parsed =
        AsText(bytes).starts_with("glTF")
            ? loader.LoadBinaryFromMemory(model, &error, &warnings, bytes.data(), bytes.size())
            : loader.LoadASCIIFromString(model, &error, &warnings, AsText(bytes).data(), bytes.size(), "");
    // Comes before the test of `parsed`, because a buffer that could not be read fails the parse
    // too. Null tells the caller to try again with a reader.
    if (outside.needed && !readBuffer) return nullptr;
    if (!parsed) throw std::runtime_error(Format("not a glTF 2.0 model: {0}", Trim(error)));

    for (int i = 0; i < std::ssize(model->images); ++i) {
        const int view = model->images[i].bufferView;
        if (view >= 0) file->_images.emplace(i, Bitmap::Decode(BytesOfView(*model, view)));
    }
    return file;
}

const Bitmap* GltfFile::EmbeddedImage(int image) const {
    const auto found = _images.find(image);
    return found == _images.end() ? nullptr : &found->second;
}

// Starts from zeros, fills them from the buffer view if there is one, then lets sparse entries
// overwrite single elements. Three stored components read with width 4 and fill 1 turn (5, 6, 7)
// into (5, 6, 7, 1). Elements that no data reaches stay zero throughout, `fill` included.
std::vector<double> GltfFile::Read(int index, int width, double fill) const {
    const tinygltf::Accessor& accessor = At(_model->accessors, index, "accessor");
    const int stored = tinygltf::GetNumComponentsInType(accessor.type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    if (stored < 1 || componentSize < 1 || accessor.count > kMostElements) {
        throw std::runtime_error(Format("accessor {0} has a bad type or count", index));
    }
    const std::size_t elementSize = static_cast<std::size_t>(stored) * componentSize;
    std::vector<double> numbers(accessor.count * width);
    const auto take = [&](std::size_t element, ByteView bytes) {
        // Sparse indices come from the file, and this check keeps them from writing past
        // `numbers`.
        if (element >= accessor.count) throw std::runtime_error("a sparse index lies outside its accessor");
        for (int i = 0; i < width; ++i) {
            numbers[element * width + i] =
                i < stored ? NumberAt(bytes, i, accessor.componentType, accessor.normalized) : fill;
        }
    };

    if (accessor.bufferView >= 0) {
        const ByteView bytes = From(BytesOfView(*_model, accessor.bufferView), accessor.byteOffset);
        // A stride of 0 means tightly packed: three floats then advance by 12 bytes, while a
        // stride of 32 skips the interleaved rest. BytesOfView has already checked the index used
        // here.
        const std::size_t stride = std::max(_model->bufferViews[accessor.bufferView].byteStride, elementSize);
        for (std::size_t i = 0; i < accessor.count; ++i) take(i, From(bytes, i * stride));
    }
    if (const auto& sparse = accessor.sparse; sparse.isSparse) {
        const ByteView places = From(BytesOfView(*_model, sparse.indices.bufferView), sparse.indices.byteOffset);
        const ByteView values = From(BytesOfView(*_model, sparse.values.bufferView), sparse.values.byteOffset);
        for (int i = 0; i < sparse.count; ++i) {
            // Sparse values are packed without a stride, in the accessor's component type; their
            // indices have a type of their own.
            take(TruncateToInt(NumberAt(places, i, sparse.indices.componentType, false)),
                 From(values, i * elementSize));
        }
    }
    return numbers;
}

std::vector<float> GltfFile::ReadFloats(int accessor, int width, float fill) const {
    const auto numbers = Read(accessor, width, fill);
    return {numbers.begin(), numbers.end()};
}

std::vector<int> GltfFile::ReadInts(int accessor, int width) const {
    std::vector<int> integers;
    // A double holds any 32-bit integer exactly, so vertex indices lose nothing on the way through
    // Read.
    for (double number : Read(accessor, width, 0)) integers.push_back(TruncateToInt(number));
    return integers;
}

Matrix4x4 GltfFile::ToEngine(const Matrix4x4& matrix) {
    const Matrix4x4 mirror = Matrix4x4::Scale({-1, 1, 1});
    // The mirror is its own inverse, so the result takes points of our space to our space. A
    // translation of (5, 2, 3) becomes (-5, 2, 3), in line with the vector conversion.
    return mirror * matrix * mirror;
}

}  // namespace kavrix
