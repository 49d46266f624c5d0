/*
 * Wraps scene, text, random and time helpers behind small static functions. The part with state is
 * ProbData: Add builds a table of running sums, CalcProbData draws a number and stores the index
 * of its entry, and GetResultProbData returns that entry, drawing first if needed. The stored
 * result stays until CalcProbData is called again, even if entries are added meanwhile.
 */
#include "core/util/wzb_utils.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/game_object.h"

namespace kavrix {

int WzbUtils::RandomInt(int min, int max) { return Random::Range(min, max); }

void WzbUtils::WzbGameObjectSetParent(GameObject& object, const GameObject* parent) {
    object.transform().SetParent(parent ? &parent->transform() : nullptr, false);
}

GameObject& WzbUtils::WzbGameObjectInstantiate(const GameObject& source, std::string_view name) {
    GameObject& clone = Instantiate(source);
    if (!name.empty()) clone.SetName(std::string(name));
    // The clone goes under the source's own parent; a source without one gives a root object.
    WzbGameObjectSetParent(clone, source.parent());
    return clone;
}

WzbUtils::NguiUtil::Label WzbUtils::NguiUtil::GetLimitedString(std::string_view orgStr, float limit) {
    constexpr float kCharacterWidth = 6;
    const auto fitting = TruncateToInt<std::size_t>(limit / kCharacterWidth);
    const std::size_t length = Utf16Length(orgStr);
    if (length <= fitting) return {std::string(orgStr)};
    // Lengths are in UTF-16 units, not bytes. With a limit of 60, 10 units fit; a text of 25 is
    // cut from unit 17 on, which shows the last 8.
    return {Utf16Substring(orgStr, length - fitting + 2), std::string(orgStr)};
}

std::string WzbUtils::NguiUtil::DrawParent(const Transform& transform) {
    const Handle<Transform> parent = transform.parent();
    // Recurses up to the root first, so the names come out from the root down.
    return parent ? DrawParent(*parent) + "." + transform.name() : transform.name();
}

void WzbUtils::ProbData::Add(int prob, int data, int data2, int data3) {
    // The addition is done in double, where two ints cannot overflow. Weights 10, 30 and 60 are
    // stored as 10, 40 and 100.
    _maxProb = TruncateToInt(static_cast<double>(_maxProb) + prob);
    _entries.push_back({_maxProb, data, data2, data3});
}

void WzbUtils::ProbData::CalcProbData() {
    const int drawn = RandomInt(0, _maxProb);
    // The first sum above the drawn number wins. With sums 10, 40 and 100, a draw of 10 takes the
    // second entry, since 10 > 10 is false. An entry of weight 0 repeats the sum before it and is
    // not chosen.
    const auto chosen = std::ranges::find_if(_entries, [&](const T_Prob& entry) { return entry.Prob > drawn; });
    _resultIndex = chosen == _entries.end() ? kNothingDrawn : static_cast<int>(chosen - _entries.begin());
}

std::optional<WzbUtils::ProbData::T_Prob> WzbUtils::ProbData::GetResultProbData() {
    if (_resultIndex == kNotDrawn) CalcProbData();
    if (_resultIndex == kNothingDrawn) return std::nullopt;
    return _entries[_resultIndex];
}

DateTime WzbUtils::TimeUtil::TimeBinStringToTime(std::string_view timeStr) {
    const auto ticks = ParseInteger<DateTime::rep>(timeStr);
    return ticks ? DateTime(DateTime::duration(*ticks)) : WallClockNow();
}

bool WzbUtils::TimeUtil::IsTimeOut(DateTime startTime, float durSec) { return SecondsSince(startTime) >= durSec; }

float WzbUtils::TimeUtil::GetTimeOutLeft(DateTime startTime, float durSec) {
    // The time left stops at 0 once the duration has passed.
    return static_cast<float>(std::max(0.0, durSec - SecondsSince(startTime)));
}

}  // namespace kavrix
