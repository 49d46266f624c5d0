// The names of the 32 layers by which cameras and ray casts choose objects. 0 is "Default" and 5 "UI"; an application
// names others in its "layers.json": {"LandScape": 8}.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/reflect/object.h"

namespace kavrix {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 for a name that no layer has.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static int GetMask(const std::vector<std::string>& names);

    static void Define(int layer, std::string name);
    // Does nothing when the file is not there.
    static void LoadNames(const std::filesystem::path& file);

    static void Describe(Type<LayerMask>& type);
};

}  // namespace kavrix
