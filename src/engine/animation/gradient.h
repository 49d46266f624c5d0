// A colour over the range 0 to 1, with separate keys for colour and for alpha. A plain value.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace kavrix {

template <class T>
class Type;

struct GradientColorKey {
    Color color{1, 1, 1, 1};  // its alpha is not used
    float time = 0;

    static void Describe(Type<GradientColorKey>& type);
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    static void Describe(Type<GradientAlphaKey>& type);
};

// Fixed answers the next key's value without blending.
enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    // White without colour keys, opaque without alpha keys.
    Color Evaluate(float time) const;

    // In the order of their times.
    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    void SetColorKeys(std::vector<GradientColorKey> keys);
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys);
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    GradientMode mode = GradientMode::Blend;

    static void Describe(Type<Gradient>& type);

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace kavrix
