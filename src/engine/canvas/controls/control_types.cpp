/*
 * Registers the controls, their helper types and their enums by name, so that they can be found
 * through the type registry. The classes come first, in one chain, and the enums follow, each in a
 * call of its own. What a class offers is declared in its own Describe, as Button and Dropdown
 * show; only the enums have their contents spelled out here.
 */
#include "engine/canvas/controls/control_types.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/input_field_view.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/reflect/type.h"

namespace kavrix {

// A new control needs an entry here, and so does each enum that its described members use.
void RegisterControlTypes(TypeRegistry& types) {
    // Selectable stands ahead of Button and Dropdown, which both extend it. OptionData has an
    // entry of its own because the options of a dropdown are open to scripts, which can then
    // construct one.
    types.Add<ColorBlock>("Engine.ColorBlock")
        .Add<SpriteState>("Engine.SpriteState")
        .Add<Selectable>("Engine.Selectable")
        .Add<Button>("Engine.Button")
        .Add<Toggle>("Engine.Toggle")
        .Add<Toggle::StoredCall>("Engine.Toggle.StoredCall")
        .Add<ToggleGroup>("Engine.ToggleGroup")
        .Add<TrackControl>("Engine.TrackControl")
        .Add<Slider>("Engine.Slider")
        .Add<Scrollbar>("Engine.Scrollbar")
        .Add<ScrollRect>("Engine.ScrollRect")
        .Add<InputField>("Engine.InputField")
        .Add<InputCaret>("Engine.InputCaret")
        .Add<Dropdown>("Engine.Dropdown")
        .Add<Dropdown::OptionData>("Engine.Dropdown.OptionData");
    // The strings are what a value is known by outside C++, so changing one breaks whatever refers
    // to it by that name, though the code still compiles.
    types.AddEnum<Selectable::Transition>("Engine.Selectable.Transition",
                                          {{"None", Selectable::Transition::None},
                                           {"ColorTint", Selectable::Transition::ColorTint},
                                           {"SpriteSwap", Selectable::Transition::SpriteSwap}});
    // Its None is separate from the None of Selectable.Transition, as each enum has its own table.
    types.AddEnum<Toggle::ToggleTransition>(
        "Engine.Toggle.ToggleTransition",
        {{"None", Toggle::ToggleTransition::None}, {"Fade", Toggle::ToggleTransition::Fade}});
    // Registered under TrackControl, the class that declares it, and not under Slider or
    // Scrollbar.
    types.AddEnum<TrackControl::Direction>("Engine.TrackControl.Direction",
                                           {{"LeftToRight", TrackControl::Direction::LeftToRight},
                                            {"RightToLeft", TrackControl::Direction::RightToLeft},
                                            {"BottomToTop", TrackControl::Direction::BottomToTop},
                                            {"TopToBottom", TrackControl::Direction::TopToBottom}});
    types.AddEnum<ScrollRect::MovementType>("Engine.ScrollRect.MovementType",
                                            {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                             {"Elastic", ScrollRect::MovementType::Elastic},
                                             {"Clamped", ScrollRect::MovementType::Clamped}});
    types.AddEnum<ScrollRect::ScrollbarVisibility>("Engine.ScrollRect.ScrollbarVisibility",
                                                   {{"Permanent", ScrollRect::ScrollbarVisibility::Permanent},
                                                    {"AutoHide", ScrollRect::ScrollbarVisibility::AutoHide}});
    // The tables pair names with enumerators, not with numbers, so reordering the enum in its
    // header does not mix up the names.
    types.AddEnum<InputField::ContentType>("Engine.InputField.ContentType",
                                           {{"Standard", InputField::ContentType::Standard},
                                            {"Autocorrected", InputField::ContentType::Autocorrected},
                                            {"IntegerNumber", InputField::ContentType::IntegerNumber},
                                            {"DecimalNumber", InputField::ContentType::DecimalNumber},
                                            {"Alphanumeric", InputField::ContentType::Alphanumeric},
                                            {"Name", InputField::ContentType::Name},
                                            {"EmailAddress", InputField::ContentType::EmailAddress},
                                            {"Password", InputField::ContentType::Password},
                                            {"Pin", InputField::ContentType::Pin}});
    // MultiLineSubmit and MultiLineNewline are distinct values; neither is a flag to be combined
    // with SingleLine.
    types.AddEnum<InputField::LineType>("Engine.InputField.LineType",
                                        {{"SingleLine", InputField::LineType::SingleLine},
                                         {"MultiLineSubmit", InputField::LineType::MultiLineSubmit},
                                         {"MultiLineNewline", InputField::LineType::MultiLineNewline}});
}

}  // namespace kavrix
