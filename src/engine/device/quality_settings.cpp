/*
 * Holds the run's quality level as an index into a fixed table of names and drawing factors.
 * SetQualityLevel clamps the index, which is why lodBias can use it on the table without a check.
 */
#include "engine/device/quality_settings.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

struct Level {
    const char* name;
    float lodBias;
};

// Rows go from lowest to highest; one added at the end also becomes the starting level.
constexpr Level kLevels[] = {{"Low", 0.5f}, {"Medium", 0.75f}, {"High", 1}};
constexpr int kHighest = std::size(kLevels) - 1;

struct Chosen {
    int level = kHighest;
};

}  // namespace

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> names;
    for (const Level& level : kLevels) names.emplace_back(level.name);
    return names;
}

int QualitySettings::GetQualityLevel() { return PerRun<Chosen>().level; }
// With three levels, 7 becomes 2 and -1 becomes 0.
void QualitySettings::SetQualityLevel(int level) { PerRun<Chosen>().level = std::clamp(level, 0, kHighest); }
float QualitySettings::lodBias() { return kLevels[GetQualityLevel()].lodBias; }

void QualitySettings::Describe(Type<QualitySettings>& type) {
    type.StaticProperty("names", &QualitySettings::names)
        .StaticProperty("lodBias", &QualitySettings::lodBias)
        .Static("GetQualityLevel", &QualitySettings::GetQualityLevel)
        .Static("SetQualityLevel", &QualitySettings::SetQualityLevel);
}

}  // namespace kavrix
