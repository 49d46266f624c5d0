#include "presentation/skills/editor/editor_playback.h"

#include <algorithm>

#include "app/lua/util.h"
#include "presentation/skills/performance_asset.h"

namespace kavrix {
namespace {

template <class... Arguments>
Results CallScript(std::string_view function, const Arguments&... arguments) {
    return Util::CallMethod2("PerformanceManagerLua", function, arguments...);
}

// Empty for anything but a table.
std::vector<Value> ElementsOf(const Value& table) {
    return table.TryAs<std::vector<Value>>().value_or(std::vector<Value>());
}

std::string WithoutPrefix(const std::string& name) {
    const std::size_t underscore = name.find('_');
    return underscore == name.npos ? name : name.substr(underscore + 1);
}

}  // namespace

EditorChoices::List EditorPlayback::GetAnimDef() {
    EditorChoices::List animations;
    const Results results = CallScript("EditorGetAnimDef");
    if (results.size() != 1) return animations;
    for (const Value& element : ElementsOf(results[0])) {
        const std::vector<Value> entry = ElementsOf(element);
        if (entry.size() < 2 || !entry[0].IsText() || !entry[1].IsNumeric()) continue;
        animations[entry[1].ToInt()] = WithoutPrefix(entry[0].text());
    }
    return animations;
}

std::optional<EditorPlayback::ActionInfo> EditorPlayback::GetActionInfo(int animation) {
    const Results results = CallScript("EditorGetActionInfo", animation);
    if (results.size() != 2 || !results[0].IsNumeric() || !results[1].IsNumeric()) return std::nullopt;
    return ActionInfo{results[0].As<float>(), results[1].As<float>()};
}

void EditorPlayback::SetTransformPicID(int id) { CallScript("EditorTransform", id); }
void EditorPlayback::SetBattleState(bool on) { CallScript("EditorBattleState", on); }

void EditorPlayback::Start(const PerformanceAssetRoot& tree) {
    for (const auto& composite : std::vector(tree.nodes)) {  // the script may change the tree
        if (!composite) continue;
        const auto type = static_cast<Performance::TriggerType>(composite->triggerType);
        const auto trigger = std::ranges::find(_triggers, type, &Trigger::type);
        if (trigger == _triggers.end()) continue;
        if (composite->editorDelay > 0) {
            trigger->wait = composite->editorDelay;
        } else {
            Play(*trigger);
        }
    }
}

void EditorPlayback::Stop() {
    for (Trigger& trigger : _triggers) trigger.wait = 0;
    for (Trigger& trigger : _triggers) {
        if (trigger.playId != kNotRunning) CallScript("EditorStop", std::exchange(trigger.playId, kNotRunning));
    }
}

void EditorPlayback::Update(float dTime) {
    for (Trigger& trigger : _triggers) {
        if (trigger.wait <= 0) continue;
        trigger.wait = std::max(trigger.wait - dTime, 0.0f);
        if (trigger.wait == 0) Play(trigger);
    }
}

void EditorPlayback::Play(Trigger& trigger) {
    trigger.playId =
        Util::Int(CallScript("EditorPlay", static_cast<int>(trigger.type), _reduceEmission, _showDamage)[0]);
}

}  // namespace kavrix
