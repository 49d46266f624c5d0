// Small values that outlast the run, kept in `preferences.json` of the data directory, or only in memory when there is
// none. They reach the disk on `Save` and when the run ends. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace kavrix {

template <class T>
class Type;

class Preferences {
public:
    // A key holds one value. Read as another kind than it was written, it gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    // An infinity is kept as the largest float, and NaN as 0.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes what has changed. A failure is logged and answered with false; the next call tries again.
    static bool Save();

    static void Describe(Type<Preferences>& type);
};

}  // namespace kavrix
