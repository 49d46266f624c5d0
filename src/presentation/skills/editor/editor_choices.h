// What the skill editor offers in its drop-down lists, and the words that it shows for a presentation's numbers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "presentation/skills/performance_enums.h"

namespace kavrix {

enum class DropDownListType {
    None,
    FileList,
    AnimDef,
    TargetType,
    EffectPrefab,
    DecalMaterial,
    MiddleRightClickMenu,
    PartType,
    HPType,
    RotationType,
    TransformList,
    ActionPartMode,
};

std::string DisplayText(Performance::TriggerType trigger);
std::string DisplayText(Performance::PerformanceType kind);

class EditorChoices {
public:
    // Keys and their texts, in the order shown.
    using List = OrderedMap<int, std::string>;

    void Fill(List animations);

    // A key without a text is shown in decimal.
    std::string GetDropDownListTypeValue(DropDownListType type, int key) const;
    // -1 when no key has that text.
    int GetDropDownListTypeKey(DropDownListType type, std::string_view text) const;
    std::vector<std::string> GetDropDownListTypeLists(DropDownListType type) const;
    bool IsDropDownListTypeValueExist(DropDownListType type, std::string_view text) const;

private:
    const List* FindKeyed(DropDownListType type) const;

    std::map<DropDownListType, List> _lists;
};

}  // namespace kavrix
