// Odds and ends of the framework: freeing memory, quoting texts, switching whole trees of objects, naming constants.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace kavrix {

class ClassInfo;
class GameObject;

struct VqUtils {
    enum class eMemFree { gc = 1, unloadUnusedAssets = 2, all = 3 };

    // `gc` hands the heap's free pages back to the system.
    static void MemFree(eMemFree what);

    // A quoted JavaScript literal in pure ASCII.
    static std::string EncodeJsString(std::string_view s);
    // Decodes each \uXXXX; all else is copied.
    static std::string ConvertHexStringToUnicode(std::string_view textStore);
    // The path from "Assets" on; all of it when it has no such part.
    static std::string GetTargetLocalPath(std::string_view path);

    // Parents are switched on before their children, and off after them.
    static void ActivateRecursively(GameObject& object, bool state);
    static void SetActiveChildren(GameObject& object, bool state);
    static void SetActiveSelf(GameObject& object, bool state);
    static bool GetActive(const GameObject* object);

    // Adds the described integer constants of a class by their value. Of two names for one value the first stays, and
    // the second is logged.
    static void CollectConstCodeName(const ClassInfo& type, std::map<int, std::string>& names);
};

// An enumeration marks members as obsolete by specialising this: `template <> inline constexpr std::array
// kObsoleteMembers<Mode>{Mode::Old};`.
template <class Enum>
inline constexpr std::array<Enum, 0> kObsoleteMembers{};

struct VQEnum {
    template <class Enum>
    static constexpr bool IsObsolete(Enum value) {
        return std::ranges::count(kObsoleteMembers<Enum>, value) > 0;
    }
};

}  // namespace kavrix
