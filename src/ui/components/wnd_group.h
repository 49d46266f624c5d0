// Enables or disables several parts of a layout at once.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class ButtonController;

// What a group can switch; a derived class decides what being enabled means for its part.
class WndGroupItem : public Behaviour {
public:
    virtual void SetGroupItemEnabled(bool enabled) = 0;

    static void Describe(Type<WndGroupItem>& type);
};

class WndGroupItem_Button : public WndGroupItem {
public:
    void SetGroupItemEnabled(bool enabled) override;

    static void Describe(Type<WndGroupItem_Button>& type);

    Handle<ButtonController> _button;
};

class WndGroup : public Behaviour {
public:
    void SetGroupEnable(bool enabled);

    static void Describe(Type<WndGroup>& type);

    std::vector<Handle<WndGroupItem>> _items;

private:
    // The state last passed on. It is stored with the layout and not applied at the start, so the
    // items should begin in the same state.
    bool _groupEnabled = true;
};

}  // namespace kavrix
