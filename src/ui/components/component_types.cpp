/*
 * Enters the interface components into the type registry, each under a literal name. A chain of
 * Add takes the types that are added by name alone, while AddPlain also hands over a short
 * description made in place, which says no more than the base and NativeOnly.
 * RegisterWndComponentTypes is the way in, and it enters the input components first.
 */
#include "ui/components/component_types.h"

#include "engine/reflect/type.h"
#include "ui/components/button_controller.h"
#include "ui/components/empty_graphic.h"
#include "ui/components/renderer_sorting.h"
#include "ui/components/touch_controller.h"
#include "ui/components/wnd_audio_clip.h"
#include "ui/components/wnd_click_method.h"
#include "ui/components/wnd_drag_methods.h"
#include "ui/components/wnd_group.h"
#include "ui/components/wnd_input_delegate_method.h"
#include "ui/components/wnd_params.h"
#include "ui/components/wnd_particle.h"
#include "ui/components/wnd_prefab.h"
#include "ui/components/wnd_press_method.h"
#include "ui/components/wnd_property.h"
#include "ui/components/wnd_sprite.h"
#include "ui/components/wnd_toggle.h"

namespace kavrix {
namespace {

// For a class of the layouts that adds no member to its base.
template <class T, class Base>
void AddPlain(TypeRegistry& types, const char* name) {
    // The type of the parameter depends on T, so the word template is needed for the call of
    // Extends to parse.
    types.Add<T>(name, [](Type<T>& type) { type.template Extends<Base>().NativeOnly(); });
}

void RegisterInput(TypeRegistry& types) {
    types.Add<WndMethodComponent>("WndMethodComponent")
        .Add<WndClickMethod>("WndClickMethod")
        .Add<WndPressMethod>("WndPressMethod")
        .Add<WndInputDelegateMethod>("WndInputDelegateMethod")
        .Add<TouchController>("TouchController")
        .Add<ButtonController>("ButtonController")
        .Add<WndToggle>("WndToggle")
        .Add<WndGroupItem>("WndGroupItem")
        .Add<WndGroupItem_Button>("WndGroupItem_Button")
        .Add<WndGroup>("WndGroup");
    // The drag classes only inherit WndMethodComponent::Describe, whose parameter is the type of
    // that base and so cannot take theirs. Their base is given as WndMethodComponent, although in
    // C++ WndDragEventMethod stands between, a class that gets no entry here.
    AddPlain<WndDragBeginMethod, WndMethodComponent>(types, "WndDragBeginMethod");
    AddPlain<WndDragMethod, WndMethodComponent>(types, "WndDragMethod");
    AddPlain<WndDragEndMethod, WndMethodComponent>(types, "WndDragEndMethod");
    AddPlain<WndDropMethod, WndMethodComponent>(types, "WndDropMethod");
}

}  // namespace

void RegisterWndComponentTypes(TypeRegistry& types) {
    RegisterInput(types);
    // A nested class is entered with a dot: WndProperty::PropertyDecl becomes
    // WndProperty.PropertyDecl.
    types.Add<WndProperty>("WndProperty")
        .Add<WndProperty::PropertyDecl>("WndProperty.PropertyDecl")
        .Add<WndSubProperty>("WndSubProperty")
        .Add<WndSubProperty::PropertyDecl>("WndSubProperty.PropertyDecl")
        .Add<WndAssetLoader>("WndAssetLoader")
        .Add<WndInstanceLoader>("WndInstanceLoader")
        .Add<WndSprite>("WndSprite")
        .Add<WndParticle>("WndParticle")
        .Add<WndPrefab>("WndPrefab")
        .Add<WndPrefab2>("WndPrefab2")
        .Add<WndAudioClip>("WndAudioClip")
        .Add<WndSortingLayer>("WndSortingLayer")
        .Add<GetLayer>("GetLayer");
    AddPlain<WndParams, Behaviour>(types, "WndParams");
    AddPlain<EmptyGraphic, Graphic>(types, "EmptyGraphic");
}

}  // namespace kavrix
