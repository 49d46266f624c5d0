// The skill editor's side of the Lua module "PerformanceManagerLua", which shows the working copy on the character.
#pragma once

#include <array>
#include <optional>

#include "presentation/skills/editor/editor_choices.h"

namespace kavrix {

struct PerformanceAssetRoot;

class EditorPlayback {
public:
    struct ActionInfo {
        float length;
        float frameRate;
    };

    static EditorChoices::List GetAnimDef();
    static std::optional<ActionInfo> GetActionInfo(int animation);
    // 0 restores the character's own look.
    static void SetTransformPicID(int id);
    static void SetBattleState(bool on);

    // These hold from the next request on.
    void SetReduceEmission(bool reduce) { _reduceEmission = reduce; }
    void SetShowDamage(bool show) { _showDamage = show; }

    // Starts each trigger of the tree, at once or after its `editorDelay`.
    void Start(const PerformanceAssetRoot& tree);
    void Stop();
    void Update(float dTime);

private:
    static constexpr int kNotRunning = -1;

    struct Trigger {
        Performance::TriggerType type;
        float wait = 0;
        int playId = kNotRunning;  // stays after the script has finished
    };

    void Play(Trigger& trigger);

    std::array<Trigger, 3> _triggers{
        {{Performance::TriggerType::Cast}, {Performance::TriggerType::Fire}, {Performance::TriggerType::Hit}}};
    bool _reduceEmission = false;
    bool _showDamage = false;
};

}  // namespace kavrix
