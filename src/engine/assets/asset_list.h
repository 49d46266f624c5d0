// Several assets, as loads and importers answer them.
#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/reflect/type_info.h"

namespace kavrix {

using AssetList = std::vector<std::shared_ptr<Asset>>;

template <class T>
std::vector<std::shared_ptr<T>> AssetsOfType(const AssetList& assets) {
    std::vector<std::shared_ptr<T>> matching;
    for (const auto& asset : assets) {
        if (auto typed = std::dynamic_pointer_cast<T>(asset)) matching.push_back(std::move(typed));
    }
    return matching;
}

}  // namespace kavrix
