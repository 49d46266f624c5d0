// The base of the controls: it follows hover, press and selection, and shows them on a graphic.
#pragma once

#include "engine/canvas/events/event_handlers.h"
#include "engine/canvas/ui_behaviour.h"

namespace kavrix {

class Graphic;
class Image;
class Sprite;

// Tints, multiplied with the graphic's own colour.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    static void Describe(Type<ColorBlock>& type);
};

// A state without a sprite shows the image's own.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> disabledSprite;

    static void Describe(Type<SpriteState>& type);
};

class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The flag, and what the canvas groups above allow.
    bool IsInteractable() const;

    Transition transition() const { return _transition; }
    void SetTransition(Transition transition);
    // The graphic on the control's own object unless another is set.
    Handle<Graphic> targetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Handle<Graphic> graphic);
    Handle<Image> image() const;
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return _spriteState; }
    void SetSpriteState(const SpriteState& sprites);

    // Makes this the event system's selected object.
    void Select();

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect(BaseEventData&) override {}
    void OnDeselect(BaseEventData&) override {}

    void OnCanvasGroupChanged() override { Refresh(); }
    static void Describe(Type<Selectable>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { Refresh(); }

    bool IsUsable() const { return isActiveAndEnabled() && IsInteractable(); }
    bool Accepts(const PointerEventData& event) const { return event.isLeftButton() && IsUsable(); }
    bool IsSelected() const;

private:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    State CurrentState() const;
    void Refresh(bool instant = false);
    void Tint(Color color, bool instant);
    void ClearLook();

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    Handle<Graphic> _targetGraphic;
    ColorBlock _colors;
    SpriteState _spriteState;
    bool _pointerInside = false;
    bool _pointerDown = false;
};

}  // namespace kavrix
