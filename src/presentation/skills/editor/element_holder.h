// The hidden part of the skill editor's layout: the templates that rows and tree boxes are cloned from.
#pragma once

#include "presentation/skills/editor/editor_sub.h"

namespace kavrix {

class WndForm_PerformanceEditor_Element final : public WndForm_PerformanceEditor_Sub {
public:
    WndForm_PerformanceEditor_Element(WndForm_PerformanceEditor& editor, RectTransform& trans)
        : WndForm_PerformanceEditor_Sub(editor, trans) {
        SetActive(false);
    }

    Handle<GameObject> GetButtonComp() const { return GetChild("buttonComp"); }
    Handle<GameObject> GetCheckBoxComp() const { return GetChild("checkBoxComp"); }
    Handle<GameObject> GetInputFieldComp() const { return GetChild("inputFieldComp"); }
    Handle<GameObject> GetNodeComp() const { return GetChild("nodeComp"); }
};

}  // namespace kavrix
