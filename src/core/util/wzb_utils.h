// Helpers for ranges, clones, labels, weighted draws and time-outs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/date_time.h"
#include "engine/base/math.h"

namespace kavrix {

class GameObject;
class Transform;

struct WzbUtils {
    // `end` itself is outside, here and in RandomInt.
    template <class Number>
    static constexpr bool Between(Number start, Number v, Number end) {
        return start <= v && v < end;
    }
    static int RandomInt(int min, int max);
    // The upper bound is tested first.
    static constexpr float Clamp(float value, float minValue, float maxValue) {
        return value > maxValue ? maxValue : value < minValue ? minValue : value;
    }

    // Keeps the local pose. Null makes the object a root.
    static void WzbGameObjectSetParent(GameObject& object, const GameObject* parent);
    // A clone beside its source.
    static GameObject& WzbGameObjectInstantiate(const GameObject& source, std::string_view name = {});

    struct ColorUtil {
        static constexpr Color GetColorByInt255(int r, int g, int b, int a) {
            return Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)} /
                   255;
        }
    };

    struct NguiUtil {
        struct Label {
            std::string text;
            std::string tooltip;
        };

        // For a label that is `limit` pixels wide: a text that is too long shows its end, and all of it as the tool
        // tip.
        static Label GetLimitedString(std::string_view orgStr, float limit);
        // "Root.Parent.Object"
        static std::string DrawParent(const Transform& transform);
    };

    // Weighted entries, of which one is drawn.
    class ProbData {
    public:
        struct T_Prob {
            int Prob;  // the sum of the weights up to and including this entry's
            int Data;
            int Data2;
            int Data3;
        };

        void Add(int prob, int data, int data2 = 0, int data3 = 0);
        void CalcProbData();
        // Draws if that has not been done yet. Empty when nothing has weight.
        std::optional<T_Prob> GetResultProbData();

    private:
        static constexpr int kNotDrawn = -1;
        static constexpr int kNothingDrawn = -2;

        std::vector<T_Prob> _entries;
        int _maxProb = 0;
        int _resultIndex = kNotDrawn;
    };

    struct TimeUtil {
        // The text is a moment's count of microseconds since 1970; any other text gives the present moment.
        static DateTime TimeBinStringToTime(std::string_view timeStr);
        static bool IsTimeOut(DateTime startTime, float durSec);
        static float GetTimeOutLeft(DateTime startTime, float durSec);
    };
};

}  // namespace kavrix
