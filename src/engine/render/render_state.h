// The fixed-function state of a draw. The numbers are those that materials store in properties such as "_StencilComp".
#pragma once

#include <string_view>

namespace kavrix {

// A member's position is its stored number, and kCompareNames has to list the names in the same
// order: LessEqual is 4 in both. A member added in the middle would change the meaning of numbers
// that materials already store.
enum class CompareFunction { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp {
    Keep,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};
// One bit for each channel, so masks combine: Red, Green and Blue give 8 + 4 + 2 = 14, which
// leaves alpha unwritten.
enum class ColorWriteMask { None = 0, Alpha = 1, Blue = 2, Green = 4, Red = 8, All = 15 };
enum class CullMode { Off, Front, Back };  // front faces wind clockwise
// Positions count here too: SrcAlpha is 5 and OneMinusSrcAlpha is 10, as in kBlendNames.
enum class BlendMode {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

// The names of their members, for shaders and scripts.
inline constexpr std::string_view kBlendNames[] = {"Zero",
                                                   "One",
                                                   "DstColor",
                                                   "SrcColor",
                                                   "OneMinusDstColor",
                                                   "SrcAlpha",
                                                   "OneMinusSrcColor",
                                                   "DstAlpha",
                                                   "OneMinusDstAlpha",
                                                   "SrcAlphaSaturate",
                                                   "OneMinusSrcAlpha"};
inline constexpr std::string_view kCompareNames[] = {"Disabled", "Never",    "Less",         "Equal", "LessEqual",
                                                     "Greater",  "NotEqual", "GreaterEqual", "Always"};
inline constexpr std::string_view kStencilOpNames[] = {
    "Keep", "Zero", "Replace", "IncrementSaturate", "DecrementSaturate", "Invert", "IncrementWrap", "DecrementWrap"};
inline constexpr std::string_view kCullNames[] = {"Off", "Front", "Back"};

// Lower queues are drawn first; from kFirstTransparent on, far things are drawn before near ones.
struct RenderQueue {
    static constexpr int kBackground = 1000;
    static constexpr int kGeometry = 2000;
    // Queue 2500 is still outside the far-to-near order; 2501 is the first inside it.
    static constexpr int kFirstTransparent = 2501;
    static constexpr int kTransparent = 3000;
    static constexpr int kOverlay = 4000;
};

struct RenderState {
    // The blend defaults make an opaque draw: source times one plus destination times zero
    // replaces what was there.
    BlendMode sourceColor = BlendMode::One;
    BlendMode destinationColor = BlendMode::Zero;
    BlendMode sourceAlpha = BlendMode::One;
    BlendMode destinationAlpha = BlendMode::Zero;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    CompareFunction depthTest = CompareFunction::LessEqual;
    // An int, since a mix such as 14 has no enumerator of its own.
    int colorMask = static_cast<int>(ColorWriteMask::All);
    int stencilReference = 0;
    CompareFunction stencilTest = CompareFunction::Disabled;
    StencilOp stencilPass = StencilOp::Keep;
    int stencilReadMask = 255;
    int stencilWriteMask = 255;

    // Compares member by member, so a field added to the struct takes part without a change here.
    bool operator==(const RenderState&) const = default;
};

}  // namespace kavrix
