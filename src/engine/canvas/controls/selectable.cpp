/*
 * Keeps the hover and press flags of a control and derives from them, and from whether it is
 * interactable, the one state that it shows. Pointer events and setters change a member and then
 * call Refresh, which applies that state as a tint or a sprite. ClearLook undoes what Refresh
 * applied, and has to run while the transition and graphic it was applied with are still set.
 */
#include "engine/canvas/controls/selectable.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/image.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"

namespace kavrix {

void Selectable::SetInteractable(bool interactable) {
    if (Change(_interactable, interactable)) Refresh();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::EffectOn(gameObject()).interactable; }

void Selectable::SetTransition(Transition transition) {
    // Goes by the old _transition, so it must come before the assignment; otherwise a tint or
    // sprite of the former kind would stay on the graphic.
    ClearLook();
    _transition = transition;
    Refresh(true);
}

void Selectable::SetTargetGraphic(Handle<Graphic> graphic) {
    // The graphic being let go gets its own look back first; after the assignment it could no
    // longer be reached from here.
    ClearLook();
    _targetGraphic = graphic;
    Refresh(true);
}

Handle<Image> Selectable::image() const { return _targetGraphic.As<Image>(); }

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    Refresh();
}

void Selectable::SetSpriteState(const SpriteState& sprites) {
    _spriteState = sprites;
    Refresh();
}

void Selectable::Select() {
    if (const auto system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
}

bool Selectable::IsSelected() const {
    const auto system = EventSystem::current();
    return system && system->currentSelectedGameObject() == &gameObject();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    Refresh();
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (!Accepts(event)) return;
    // A press also counts as being inside, because CurrentState needs both flags for Pressed and
    // the press may arrive without an enter before it.
    _pointerDown = _pointerInside = true;
    Refresh();
    Select();
}

void Selectable::OnPointerUp(PointerEventData& event) {
    // Asks only for the button, not for Accepts: a control that became non-interactable while held
    // must still let go of the press, or it would look held once it is interactable again.
    if (!event.isLeftButton()) return;
    _pointerDown = false;
    Refresh();
}

void Selectable::Awake() {
    // A graphic that was already assigned, for instance a stored one, takes precedence over the
    // one on this object.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { Refresh(true); }

void Selectable::OnDisable() {
    // No exit or release is counted on while disabled, so both flags are dropped here and the
    // control comes back as neither hovered nor held.
    _pointerInside = _pointerDown = false;
    ClearLook();
}

Selectable::State Selectable::CurrentState() const {
    // Disabled outranks the pointer, whose flags are still tracked and show again as soon as the
    // control is interactable.
    if (!IsInteractable()) return State::Disabled;
    if (_pointerDown && _pointerInside) return State::Pressed;
    // A control held with the pointer dragged off it is Highlighted, and turns Pressed again if
    // the pointer returns before the release.
    return _pointerDown || _pointerInside ? State::Highlighted : State::Normal;
}

void Selectable::Refresh(bool instant) {
    if (!IsActive() || !_targetGraphic) return;
    // Used as an index into both tables below, so their entries must keep the order of the State
    // enum.
    const auto state = static_cast<size_t>(CurrentState());

    if (_transition == Transition::ColorTint) {
        const Color tints[] = {_colors.normalColor, _colors.highlightedColor, _colors.pressedColor,
                               _colors.disabledColor};
        // The multiplier applies to the colour but not to the opacity: with a multiplier of 2, a
        // tint with alpha 0.5 still has alpha 0.5.
        Tint((tints[state] * _colors.colorMultiplier).WithAlpha(tints[state].a), instant);
    } else if (_transition == Transition::SpriteSwap && image()) {
        const std::shared_ptr<Sprite> sprites[] = {nullptr, _spriteState.highlightedSprite, _spriteState.pressedSprite,
                                                   _spriteState.disabledSprite};
        // Normal, or a state whose sprite is not set, passes null and so removes the override.
        image()->SetOverrideSprite(sprites[state]);
    }
}

void Selectable::Tint(Color color, bool instant) {
    _targetGraphic->CrossFadeColor(color, instant ? 0 : _colors.fadeDuration, true, true);
}

void Selectable::ClearLook() {
    // White is neutral in a multiplied tint. Unlike Refresh, this does not ask for IsActive, so it
    // also works from OnDisable.
    if (_transition == Transition::ColorTint && _targetGraphic) Tint(Color::white(), true);
    if (_transition == Transition::SpriteSwap && image()) image()->SetOverrideSprite(nullptr);
}

void ColorBlock::Describe(Type<ColorBlock>& type) {
    type.Constructor<>()
        .Field("normalColor", &ColorBlock::normalColor, Stored | Script)
        .Field("highlightedColor", &ColorBlock::highlightedColor, Stored | Script)
        .Field("pressedColor", &ColorBlock::pressedColor, Stored | Script)
        .Field("disabledColor", &ColorBlock::disabledColor, Stored | Script)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier, Stored | Script)
        .Field("fadeDuration", &ColorBlock::fadeDuration, Stored | Script);
}

void SpriteState::Describe(Type<SpriteState>& type) {
    type.Constructor<>()
        .Field("highlightedSprite", &SpriteState::highlightedSprite, Stored | Script)
        .Field("pressedSprite", &SpriteState::pressedSprite, Stored | Script)
        .Field("disabledSprite", &SpriteState::disabledSprite, Stored | Script);
}

// The stored names bind straight to the members, while the properties of the same names go through
// the setters, which also bring the look up to date.
void Selectable::Describe(Type<Selectable>& type) {
    type.Extends<UIBehaviour>()
        .Field("interactable", &Selectable::_interactable, Stored)
        .Field("transition", &Selectable::_transition, Stored)
        .Field("targetGraphic", &Selectable::_targetGraphic, Stored)
        .Field("colors", &Selectable::_colors, Stored)
        .Field("spriteState", &Selectable::_spriteState, Stored)
        .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::transition, &Selectable::SetTransition)
        .Property("targetGraphic", &Selectable::targetGraphic, &Selectable::SetTargetGraphic)
        .Property("colors", &Selectable::colors, &Selectable::SetColors)
        .Property("spriteState", &Selectable::spriteState, &Selectable::SetSpriteState)
        .Property("image", &Selectable::image)
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("Select", &Selectable::Select);
}

}  // namespace kavrix
