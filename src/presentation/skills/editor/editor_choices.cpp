#include "presentation/skills/editor/editor_choices.h"

#include <algorithm>

#include "ui/widgets/wnd_form_extensions.h"

namespace kavrix {
namespace {

using namespace Performance;

template <class Enum>
using Described = std::pair<Enum, const char*>;

constexpr Described<TriggerType> kTriggers[] = {
    {TriggerType::Cast, "施法"}, {TriggerType::Fire, "發招"}, {TriggerType::Hit, "擊中"}};

constexpr Described<PerformanceType> kKinds[] = {
    {PerformanceType::Action, "動作"},         {PerformanceType::Effect, "特效"},
    {PerformanceType::Group, "群組"},          {PerformanceType::Bullet, "子彈"},
    {PerformanceType::Decal, "貼花"},          {PerformanceType::Move, "位移"},
    {PerformanceType::BeHit, "受擊"},          {PerformanceType::CameraShake, "鏡頭震動"},
    {PerformanceType::Hide, "隱藏"},           {PerformanceType::Sound, "音效"},
    {PerformanceType::HideWeapon, "隱藏武器"}, {PerformanceType::SpecialHit, "特殊受擊"},
    {PerformanceType::Trace, "跟隨特效"}};

constexpr Described<TargetType> kTargets[] = {{TargetType::Self, "自身"},
                                              {TargetType::Target, "目標"},
                                              {TargetType::Ground, "地面"},
                                              {TargetType::HitTarget, "擊中目標"}};

constexpr Described<PartType> kParts[] = {
    {PartType::Root, "root"},           {PartType::Body, "身體"},  {PartType::RightWeapon, "右手武器"},
    {PartType::LeftWeapon, "左手武器"}, {PartType::Mount, "坐騎"}, {PartType::Decoration, "背飾"}};

constexpr Described<RotationType> kRotations[] = {{RotationType::FollowTargetRotation, "跟隨目標轉向"},
                                                  {RotationType::UseOnceTargetRotation, "使用一次目標轉向"},
                                                  {RotationType::UseOnceSourceRotation, "使用一次來源轉向"},
                                                  {RotationType::NotFollowRotation, "不跟隨轉向"},
                                                  {RotationType::FacePosition, "朝向固定座標"},
                                                  {RotationType::FaceSourceOnce, "朝向一次來源"}};

constexpr Described<ActionPartMode> kPartModes[] = {{ActionPartMode::None, "無"}};

template <class Enum>
EditorChoices::List ListOf(std::span<const Described<Enum>> descriptions = {}) {
    EditorChoices::List list;
    for (int key = 0; key < static_cast<int>(Enum::MAX); ++key) {
        list[key] = WndFormExtensions::GetDescript(static_cast<Enum>(key), descriptions);
    }
    return list;
}

}  // namespace

std::string DisplayText(TriggerType trigger) { return WndFormExtensions::GetDescript(trigger, kTriggers); }
std::string DisplayText(PerformanceType kind) { return WndFormExtensions::GetDescript(kind, kKinds); }

void EditorChoices::Fill(List animations) {
    _lists = {{DropDownListType::AnimDef, std::move(animations)},
              {DropDownListType::TargetType, ListOf<TargetType>(kTargets)},
              {DropDownListType::PartType, ListOf<PartType>(kParts)},
              {DropDownListType::HPType, ListOf<HPType>()},
              {DropDownListType::RotationType, ListOf<RotationType>(kRotations)},
              {DropDownListType::ActionPartMode, ListOf<ActionPartMode>(kPartModes)}};
}

// A hard point is stored by its name, so its keys mean nothing.
const EditorChoices::List* EditorChoices::FindKeyed(DropDownListType type) const {
    const auto found = _lists.find(type);
    return found == _lists.end() || type == DropDownListType::HPType ? nullptr : &found->second;
}

std::string EditorChoices::GetDropDownListTypeValue(DropDownListType type, int key) const {
    const List* list = FindKeyed(type);
    return list && list->contains(key) ? list->at(key) : std::to_string(key);
}

int EditorChoices::GetDropDownListTypeKey(DropDownListType type, std::string_view text) const {
    const List* list = FindKeyed(type);
    if (!list) return -1;
    const auto found = std::find_if(list->begin(), list->end(), [&](const auto& each) { return each.second == text; });
    return found == list->end() ? -1 : found->first;
}

std::vector<std::string> EditorChoices::GetDropDownListTypeLists(DropDownListType type) const {
    std::vector<std::string> texts;
    if (const auto found = _lists.find(type); found != _lists.end()) {
        for (const auto& choice : found->second) texts.push_back(choice.second);
    }
    return texts;
}

bool EditorChoices::IsDropDownListTypeValueExist(DropDownListType type, std::string_view text) const {
    return std::ranges::count(GetDropDownListTypeLists(type), text) > 0;
}

}  // namespace kavrix
