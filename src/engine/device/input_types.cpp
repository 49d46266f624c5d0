/*
 * Publishes the input types under their "Engine." names. RegisterInputTypes adds Touch and Input,
 * whose members the two Describe functions list, and then the two enums with a name for each
 * value. The names are plain strings beside the C++ ones, so renaming a C++ member leaves the
 * published name as it was.
 */
#include "engine/device/input_types.h"

#include "engine/device/input.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// The table is kept by hand: a key added to KeyCode has no published name until it is added here.
// Its code must also stay below 512, the size of the key switches in InputState, which ignore
// larger numbers. The enumerators are brought in inside the function, so that short names such as
// A or End do not spread through the namespace.
std::vector<Enumerator> KeyNames() {
    using enum KeyCode;
    // clang-format off
    return {
        {"None", None}, {"Backspace", Backspace}, {"Tab", Tab}, {"Return", Return}, {"Escape", Escape},
        {"Space", Space}, {"Quote", Quote}, {"Comma", Comma}, {"Minus", Minus}, {"Period", Period}, {"Slash", Slash},
        {"Alpha0", Alpha0}, {"Alpha1", Alpha1}, {"Alpha2", Alpha2}, {"Alpha3", Alpha3}, {"Alpha4", Alpha4},
        {"Alpha5", Alpha5}, {"Alpha6", Alpha6}, {"Alpha7", Alpha7}, {"Alpha8", Alpha8}, {"Alpha9", Alpha9},
        {"Semicolon", Semicolon}, {"Equals", Equals}, {"LeftBracket", LeftBracket}, {"Backslash", Backslash},
        {"RightBracket", RightBracket}, {"BackQuote", BackQuote}, {"A", A}, {"B", B}, {"C", C}, {"D", D}, {"E", E},
        {"F", F}, {"G", G}, {"H", H}, {"I", I}, {"J", J}, {"K", K}, {"L", L}, {"M", M}, {"N", N}, {"O", O}, {"P", P},
        {"Q", Q}, {"R", R}, {"S", S}, {"T", T}, {"U", U}, {"V", V}, {"W", W}, {"X", X}, {"Y", Y}, {"Z", Z},
        {"Delete", Delete}, {"KeypadEnter", KeypadEnter}, {"UpArrow", UpArrow}, {"DownArrow", DownArrow},
        {"RightArrow", RightArrow}, {"LeftArrow", LeftArrow}, {"Insert", Insert}, {"Home", Home}, {"End", End},
        {"PageUp", PageUp}, {"PageDown", PageDown}, {"F1", F1}, {"F2", F2}, {"F3", F3}, {"F4", F4}, {"F5", F5},
        {"F6", F6}, {"F7", F7}, {"F8", F8}, {"F9", F9}, {"F10", F10}, {"F11", F11}, {"F12", F12},
        {"RightShift", RightShift}, {"LeftShift", LeftShift}, {"RightControl", RightControl},
        {"LeftControl", LeftControl}, {"RightAlt", RightAlt}, {"LeftAlt", LeftAlt}, {"Menu", Menu},
    };
    // clang-format on
}

}  // namespace

// Lists what is published of a touch. Its fromMouse mark is not among the fields, so a touch made
// by mouse button 0 is described just like one made by a finger.
void Touch::Describe(Type<Touch>& type) {
    type.Field("fingerId", &Touch::fingerId, Script)
        .Field("position", &Touch::position, Script)
        .Field("deltaPosition", &Touch::deltaPosition, Script)
        .Field("deltaTime", &Touch::deltaTime, Script)
        .Field("tapCount", &Touch::tapCount, Script)
        .Field("phase", &Touch::phase, Script);
}

// Functions that are called go in as Static, values that are read as StaticProperty. Only
// multiTouchEnabled names a setter as well; the other properties have just a getter.
void Input::Describe(Type<Input>& type) {
    type.Static("GetKey", &GetKey)
        .Static("GetKeyDown", &GetKeyDown)
        .Static("GetKeyUp", &GetKeyUp)
        .Static("GetMouseButton", &GetMouseButton)
        .Static("GetMouseButtonDown", &GetMouseButtonDown)
        .Static("GetMouseButtonUp", &GetMouseButtonUp)
        .Static("GetAxis", &GetAxis)
        .Static("GetTouch", &GetTouch)
        .StaticProperty("anyKey", &anyKey)
        .StaticProperty("anyKeyDown", &anyKeyDown)
        .StaticProperty("mousePosition", &mousePosition)
        .StaticProperty("mouseScrollDelta", &mouseScrollDelta)
        .StaticProperty("mousePresent", &mousePresent)
        .StaticProperty("touchCount", &touchCount)
        .StaticProperty("touches", &touches)
        .StaticProperty("inputString", &inputString)
        .StaticProperty("compositionString", &compositionString)
        .StaticProperty("multiTouchEnabled", &multiTouchEnabled, &SetMultiTouchEnabled);
}

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<Touch>("Engine.Touch").Add<Input>("Engine.Input");
    types.AddEnum<TouchPhase>("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                                    {"Moved", TouchPhase::Moved},
                                                    {"Stationary", TouchPhase::Stationary},
                                                    {"Ended", TouchPhase::Ended},
                                                    {"Canceled", TouchPhase::Canceled}});
    // KeyNames builds its list anew on each call, and this is its one use.
    types.AddEnum<KeyCode>("Engine.KeyCode", KeyNames());
}

}  // namespace kavrix
