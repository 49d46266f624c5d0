/*
 * Keeps one table of names indexed by layer number, which Define and LoadNames write and the
 * lookups read, so a layer has to be named before its name can be found.
 */
#include "engine/scene/layers.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

struct LayerNames {
    // An empty entry is a layer without a name; the 26 after "UI" start that way.
    std::array<std::string, LayerMask::kLayerCount> names{"Default", "", "", "", "", "UI"};
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = PerRun<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    // The empty name is refused, or it would match the first unnamed layer.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? PerRun<LayerNames>().names[layer] : "";
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const std::string& name : names) {
        // A name without a layer adds no bit: "Default", "UI" and an unknown name give 1 | 32 =
        // 33.
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("there is no layer " + std::to_string(layer));
    PerRun<LayerNames>().names[layer] = std::move(name);
}

void LayerMask::LoadNames(const std::filesystem::path& file) {
    const auto text = ReadFileText(file);
    if (!text) return;
    // The map is walked in sorted order, so of two names for one layer the later one stays.
    for (const auto& [name, layer] : LoadValue<std::map<std::string, int>>(Json::parse(*text))) Define(layer, name);
}

void LayerMask::Describe(Type<LayerMask>& type) {
    type.Static("NameToLayer", &NameToLayer)
        .Static("LayerToName", &LayerToName)
        .Static("GetMask", &GetMask)
        .Static("GetMask", [](const std::string& name) { return GetMask({name}); });
}

}  // namespace kavrix
