// Small calculations on directions, distances, colours, digits, versions and flags. Angles are in degrees.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/math.h"

namespace kavrix {

struct Utils {
    // By direction: the direction whose picture serves for it, and whether that picture is mirrored.
    static constexpr std::array direction8Idx{0, 5, 4, 3, 4, 5, 6, 7, 6};
    static constexpr std::array mirror8State{true, true, true, false, false, false, false, true, false};
    static constexpr std::array direction6Idx{0, 4, 3, 3, 4, 5, 5};
    static constexpr std::array mirror6State{false, true, true, false, false, false, true};

    // Direction 1 is the sector around 0 degrees, and the directions count up with the angle.
    static int GetDir8FromAngle(float angle, bool handleMirror = true);
    static int GetDir6FromAngle(float angle, bool handleMirror = true);
    static int GetDir2FromAngle(float angle, bool handleMirror = true);

    static float GetAngleFromXY(float x, float y) { return std::atan2(y, x) * 180 / Mathf::PI; }
    // A full turn when the two are equal.
    static constexpr float GetCounterClockwiseDiff(float fromAngle, float toAngle) {
        return fromAngle < toAngle ? toAngle - fromAngle : 360 - fromAngle + toAngle;
    }
    // Does not wrap around at 360.
    static constexpr bool IsAngleInRange(float targetDir, float baseDir, float range) {
        return baseDir - range <= targetDir && targetDir <= baseDir + range;
    }

    // On the ground: heights are ignored.
    static constexpr Vector2 GetVector2D(Vector3 point) { return point.xz(); }
    static float GetDistance2D(Vector3 a, Vector3 b) { return GetVector2D(a - b).magnitude(); }
    static constexpr float GetSqrDistance2D(Vector3 a, Vector3 b) { return GetVector2D(a - b).sqrMagnitude(); }

    // Red is the lowest byte and alpha the highest.
    static Color32 ConvertColor(std::uint32_t packed);
    static std::uint32_t ConvertColor(Color32 color);

    // Wraps on overflow.
    static int IntPower(int number, unsigned power);
    static int GetDigitNum(int value);

    // Whether the first version is at least the second. Both must have three parts; one that is no number counts as -1.
    static bool CheckVersionGreatThen(std::string_view sAPKVersion, std::string_view sDefineVersion);
};

struct BitwiseFlagHelper {
    static constexpr bool HasFlag(int value, int flag) { return (value & flag) == flag; }
    static constexpr int SetFlag(int value, int flag) { return value | flag; }
    static constexpr int UnsetFlag(int value, int flag) { return value & ~flag; }
};

}  // namespace kavrix
