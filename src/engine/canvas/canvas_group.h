// Fades, locks or lets touches through everything at and below its object, nested canvases included.
#pragma once

#include "engine/canvas/ui_behaviour.h"

namespace kavrix {

class CanvasGroup : public UIBehaviour {
public:
    // What the enabled groups at and above an object add up to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);

    // Kept within [0, 1]. Changing it rebuilds no mesh.
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { Set(_interactable, interactable); }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { Set(_ignoreParentGroups, ignore); }

    static void Describe(Type<CanvasGroup>& type);

protected:
    // Woken first of its tree, as a window opens, it has none of the tree's behaviours to tell.
    void OnEnable() override { AnnounceChange(WakesFirstOfItsTree()); }
    void OnDisable() override { AnnounceChange(); }

private:
    void Set(bool& field, bool value);
    void AnnounceChange(bool belowIsAsleep = false);

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace kavrix
