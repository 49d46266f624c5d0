// A parsed glTF 2.0 file (.gltf or .glb), with checked access to its data. glTF is right-handed; our space is its
// mirror image in x, and the conversions here are the one place that knows it. Every fault of the file is a throw.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bitmap.h"
#include "engine/base/format.h"

namespace tinygltf {
class Model;
}

namespace kavrix {

class GltfFile {
public:
    // Answers the bytes of a ".bin" file that the model names.
    using ReadBuffer = std::function<Bytes(const std::string& uri)>;

    // Without `readBuffer` it may run on any thread, and answers null for a model that needs it.
    static std::shared_ptr<GltfFile> Parse(ByteView bytes, const ReadBuffer& readBuffer = {});

    const tinygltf::Model& model() const { return *_model; }
    // Null for an image that is a file of its own.
    const Bitmap* EmbeddedImage(int image) const;

    // `width` numbers for each element, whatever their stored type; those that an element lacks are `fill`.
    std::vector<float> ReadFloats(int accessor, int width, float fill = 0) const;
    std::vector<int> ReadInts(int accessor, int width) const;

    template <class T>
    static const T& At(const std::vector<T>& items, int index, const char* what) {
        if (index < 0 || index >= std::ssize(items))
            throw std::runtime_error(Format("there is no {0} {1}", what, index));
        return items[index];
    }

    static Vector3 ToEngine(Vector3 vector) { return {-vector.x, vector.y, vector.z}; }
    static Quaternion ToEngine(Quaternion q) { return {q.x, -q.y, -q.z, q.w}; }
    static Matrix4x4 ToEngine(const Matrix4x4& matrix);

private:
    std::vector<double> Read(int accessor, int width, double fill) const;

    std::shared_ptr<tinygltf::Model> _model;
    std::map<int, Bitmap> _images;
};

}  // namespace kavrix
