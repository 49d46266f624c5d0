// Comparers that put the widgets of one parent in the order in which they are laid out.
#pragma once

#include "engine/scene/game_object.h"

namespace kavrix {

class Text;
class Toggle;
class UIImagePicker;
class UISlot;

template <class Widget>
struct SiblingOrder {
    // Negative when `a` comes first.
    static int Compare(const Widget& a, const Widget& b) {
        return a.transform().GetSiblingIndex() - b.transform().GetSiblingIndex();
    }
    bool operator()(Handle<Widget> a, Handle<Widget> b) const { return Compare(*a, *b) < 0; }
};

using CompareImagePickerIndex = SiblingOrder<UIImagePicker>;
using CompareSiblingIndex = SiblingOrder<UISlot>;
using CompareTextIndex = SiblingOrder<Text>;
using CompareToggleIndex = SiblingOrder<Toggle>;

}  // namespace kavrix
