// How the game sets up the device it runs on.
#pragma once

namespace kavrix {

template <class T>
class Type;

struct GameSettings {
    static constexpr float CFadeOut = 0.5f;
    static constexpr int CMaxBundleTryNum = 5;

    // Keeps the screen awake.
    static void Init();
    // Scripts call it, but the player's settings are meant to survive.
    static void ResetPlayerPrefs() {}

    static void Describe(Type<GameSettings>& type);
};

struct GameQualitySettings {
    // The highest level on a device with plenty of memory, the lowest on any other.
    static void AutoChooseQualityLevel();
};

}  // namespace kavrix
