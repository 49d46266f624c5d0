// Values for shader properties by name: the content of a material, the globals, or the overrides of one draw.
// Setting a property again does not allocate.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/property_id.h"

namespace kavrix {

class Texture;

class PropertyBlock {
public:
    // Numbers and colours are kept as vectors.
    using Content = std::variant<Vector4, Matrix4x4, std::shared_ptr<Texture>>;

    void SetFloat(PropertyId id, float value) { Set(id, Vector4{value, 0, 0, 0}); }
    void SetVector(PropertyId id, const Vector4& value) { Set(id, value); }
    void SetColor(PropertyId id, const Color& value) { Set(id, Vector4{value.r, value.g, value.b, value.a}); }
    void SetMatrix(PropertyId id, const Matrix4x4& value) { Set(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Set(id, std::move(value)); }
    void Clear() { _entries.clear(); }

    // Null when the property is not set, or is of another kind.
    template <class T>
    const T* Find(PropertyId id) const {
        for (const Entry& entry : _entries) {
            if (entry.id == id) return std::get_if<T>(&entry.content);
        }
        return nullptr;
    }

private:
    struct Entry {
        PropertyId id;
        Content content;
    };

    void Set(PropertyId id, Content content);

    std::vector<Entry> _entries;
};

}  // namespace kavrix
