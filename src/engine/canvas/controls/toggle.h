// A check box, and the group that makes check boxes exclude each other.
#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/reflect/event.h"

namespace kavrix {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    // A listener that a layout stores: a described method of a component, which is given the new state.
    struct StoredCall {
        Handle<Component> target;
        std::string method;

        static void Describe(Type<StoredCall>& type);
    };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    // In a group, the toggle that goes off reports before the one that comes on.
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    // The check mark.
    Handle<Graphic> graphic() const { return _graphic; }
    void SetGraphic(Handle<Graphic> graphic);
    Handle<ToggleGroup> group() const { return _group; }
    void SetGroup(Handle<ToggleGroup> group);

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData& event) override;

    static void Describe(Type<Toggle>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void Notify(bool on);
    void ShowMark(bool instant);
    void JoinGroup();
    void LeaveGroup();

    bool _isOn = false;
    Handle<Graphic> _graphic;
    Handle<ToggleGroup> _group;
    std::vector<StoredCall> _calls;
};

// Its members are the enabled toggles that name it, in the order in which they joined.
class ToggleGroup : public Behaviour {
public:
    // Whether the toggle that is on may be switched off, leaving none on.
    bool allowSwitchOff = false;

    std::vector<Handle<Toggle>> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    void SetAllTogglesOff();

    static void Describe(Type<ToggleGroup>& type);

private:
    friend class Toggle;
    bool MaySwitchOff() const;
    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Handle<Toggle>> _toggles;
    bool _switchingOff = false;
};

}  // namespace kavrix
