// The name of a shader property, as a hash: making one from a literal costs nothing at run time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavrix {

class PropertyId {
public:
    constexpr PropertyId() = default;
    constexpr PropertyId(std::string_view name) { Append(name); }
    constexpr PropertyId(const char* name) { Append(name); }
    PropertyId(const std::string& name) { Append(name); }

    // The vector "<name>_ST" that holds the scale (x, y) and the offset (z, w) of the texture of this name.
    constexpr PropertyId ScaleOffset() const {
        PropertyId id = *this;
        id.Append("_ST");
        return id;
    }

    constexpr bool operator==(const PropertyId&) const = default;

private:
    constexpr void Append(std::string_view text) {
        for (char c : text) _hash = (_hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }

    std::uint64_t _hash = 0xcbf29ce484222325;
};

inline constexpr PropertyId kMainTextureId = "_MainTex";
inline constexpr PropertyId kMainColorId = "_Color";

}  // namespace kavrix
