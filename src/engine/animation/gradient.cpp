/*
 * Evaluates colour and alpha separately, each from its own list of keys. The setters pass their
 * keys through InOrder, because Sample finds its place by bisection and needs finite, ascending
 * times.
 */
#include "engine/animation/gradient.h"

#include <algorithm>
#include <cmath>

namespace kavrix {
namespace {

template <class Key>
std::vector<Key> InOrder(std::vector<Key> keys) {
    std::erase_if(keys, [](const Key& key) { return !std::isfinite(key.time); });
    std::ranges::stable_sort(keys, {}, &Key::time);
    return keys;
}

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time, GradientMode mode) {
    if (keys.empty()) return Key{}.*value;
    // Finds the first key at or after the time, so the key before it is strictly earlier and the
    // division below cannot be by zero. Two keys at 0.5 make a hard step: 0.5 itself answers the
    // first, and later times blend from the second.
    const auto next = std::ranges::lower_bound(keys, time, {}, &Key::time);
    if (next == keys.end()) return keys.back().*value;
    const Key& to = *next;
    if (next == keys.begin() || mode == GradientMode::Fixed) return to.*value;
    const Key& from = next[-1];
    const float t = (time - from.time) / (to.time - from.time);
    return from.*value * (1 - t) + to.*value * t;
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    Color color = Sample(_colorKeys, &GradientColorKey::color, time, mode);
    color.a = Sample(_alphaKeys, &GradientAlphaKey::alpha, time, mode);
    return color;
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) { _colorKeys = InOrder(std::move(keys)); }
void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) { _alphaKeys = InOrder(std::move(keys)); }

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

}  // namespace kavrix
