// The run's quality level. It starts at the highest.
#pragma once

#include <string>
#include <vector>

namespace kavrix {

template <class T>
class Type;

class QualitySettings {
public:
    // From the lowest level to the highest.
    static std::vector<std::string> names();
    static int GetQualityLevel();
    // A level that does not exist becomes the nearest one.
    static void SetQualityLevel(int level);
    // What the level means for drawing: a factor on the screen height by which levels of detail are chosen.
    static float lodBias();

    static void Describe(Type<QualitySettings>& type);
};

}  // namespace kavrix
