/*
 * Switches an on/off state, fades the mark that shows it, and keeps the toggles of a group
 * exclusive. Clicks, submits and the group itself all go through Toggle::Set, which asks the group
 * for leave, changes the state, has the others switched off and only then notifies. A toggle is
 * listed in its group only from enabling to disabling.
 */
#include "engine/canvas/controls/toggle.h"

#include "engine/base/scope_exit.h"
#include "engine/canvas/graphic.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    // The group has a say only while both it and this toggle are active; otherwise the toggle
    // switches freely.
    ToggleGroup* group = IsActive() && _group && _group->isActiveAndEnabled() ? _group.get() : nullptr;
    if (group && !on && !group->MaySwitchOff()) return;

    // Changed before the group and the listeners are called, so that they already see the new
    // state.
    _isOn = on;
    ShowMark(toggleTransition == ToggleTransition::None);
    // The others go off, and tell their listeners, before this toggle reports that it is on.
    if (group && on) group->SwitchOffAllBut(this, notify);
    // A listener of the toggle that went off may have chosen yet another.
    if (notify && alive() && _isOn == on) Notify(on);
}

void Toggle::Notify(bool on) {
    for (const StoredCall& call : _calls) {
        Guarded("toggle call", [&] {
            // An entry without a target is skipped; a target that lacks the method raises the
            // error below.
            if (!call.target || CallByName(*call.target, call.method, std::array{Value(on)})) return;
            throw std::invalid_argument(call.target->GetClass().name() + " has no method " + call.method + "(bool)");
        });
    }
    onValueChanged.Invoke(on);
}

void Toggle::ShowMark(bool instant) {
    if (_graphic) _graphic->CrossFadeAlpha(_isOn ? 1 : 0, instant ? 0 : kFadeSeconds, true);
}

void Toggle::SetGraphic(Handle<Graphic> graphic) {
    _graphic = graphic;
    ShowMark(true);
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    // Has to run while _group still names the old group, or this toggle would stay in that group's
    // list.
    LeaveGroup();
    _group = group;
    if (IsActive()) JoinGroup();
}

void Toggle::JoinGroup() {
    if (!_group) return;
    _group->_toggles.push_back(this);
    // A toggle that joins while on wins: if A is on and B is enabled already on, A goes off and
    // notifies.
    if (_isOn && _group->enabled()) _group->SwitchOffAllBut(this, true);
}

void Toggle::LeaveGroup() {
    if (_group) std::erase(_group->_toggles, this);
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) SetIsOn(!_isOn);
}

// A submit carries no pointer button, so only usability is checked.
void Toggle::OnSubmit(BaseEventData&) {
    if (IsUsable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Shown at once, without a fade, and before joining the group.
    ShowMark(true);
    JoinGroup();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    LeaveGroup();
}

void Toggle::StoredCall::Describe(Type<StoredCall>& type) {
    type.NativeOnly().Field("target", &StoredCall::target, Stored).Field("method", &StoredCall::method, Stored);
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Selectable>()
        .Field("isOn", &Toggle::_isOn, Stored)
        .Field("graphic", &Toggle::_graphic, Stored)
        .Field("group", &Toggle::_group, Stored)
        .Field("calls", &Toggle::_calls, Stored)
        .Field("toggleTransition", &Toggle::toggleTransition, Stored | Script)
        .Field("onValueChanged", &Toggle::onValueChanged, Script)
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
        .Property("graphic", &Toggle::graphic, &Toggle::SetGraphic)
        .Property("group", &Toggle::group, &Toggle::SetGroup)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
        .Method("OnPointerClick", &Toggle::OnPointerClick);
}

std::vector<Handle<Toggle>> ToggleGroup::ActiveToggles() const {
    // A copy, so callers can walk it while listeners add or remove toggles in the group.
    std::vector<Handle<Toggle>> active = _toggles;
    std::erase_if(active, [](const auto& toggle) { return !toggle->isOn(); });
    return active;
}

// With A and B both on, A may go off; B is then the last one and must stay on unless
// allowSwitchOff is set.
bool ToggleGroup::MaySwitchOff() const { return allowSwitchOff || _switchingOff || ActiveToggles().size() > 1; }

void ToggleGroup::SetAllTogglesOff() { SwitchOffAllBut(nullptr, true); }

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // The flag lifts the rule that one must stay on, without which clearing the whole group would
    // stop at the last toggle. The former value is restored rather than false, because a listener
    // may switch on another toggle and re-enter this method; the inner call must not end the outer
    // one's exemption.
    const ScopeExit restore([this, was = std::exchange(_switchingOff, true)] { _switchingOff = was; });
    for (const auto& toggle : ActiveToggles()) {
        // The handle is tested again because a listener called earlier in this loop may have
        // destroyed the toggle.
        if (toggle && toggle != kept) toggle->Set(false, notify);
    }
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Extends<Behaviour>()
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff, Stored | Script)
        .Method("ActiveToggles", &ToggleGroup::ActiveToggles)
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

}  // namespace kavrix
