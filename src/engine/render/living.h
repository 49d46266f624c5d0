// An asset can be destroyed while others still point to it; the renderer then treats it as absent.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/render/census.h"

namespace kavrix {

template <class T>
T* Living(T* asset) {
    return asset && asset->alive() ? asset : nullptr;
}

template <class T>
T* Living(const std::shared_ptr<T>& asset) {
    return Living(asset.get());
}

// The shared assets in the census of T that have not been destroyed, oldest first.
template <class T>
std::vector<std::shared_ptr<T>> AllLiving() {
    std::vector<std::shared_ptr<T>> living;
    for (T* asset : Census<T>::All()) {
        if (asset->alive() && !asset->weak_from_this().expired()) living.push_back(SharedFrom(*asset));
    }
    std::ranges::sort(living, {}, &T::GetInstanceID);
    return living;
}

}  // namespace kavrix
