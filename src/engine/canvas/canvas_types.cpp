/*
 * Gives the type registry the names under which the canvas classes and their enums are known
 * outside C++. RegisterCanvasTypes is the only way in: it adds the classes in one chain and then
 * calls the two local functions, which add the enums of layout and of graphics. The members of a
 * class are not listed here but in its own Describe, as with CanvasScaler. The names are plain
 * strings, independent of the C++ identifiers, so renaming a class or an enumerator in the code
 * leaves its registered name as it was.
 */
#include "engine/canvas/canvas_types.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/hyper_text.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/mesh_effects.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/canvas/typewriter_effect.h"
#include "engine/reflect/type.h"

namespace kavrix {

namespace {

// The enums that decide where a canvas or rectangle lies and how large it is. A nested enum
// carries the name of its class in its own, as in "Engine.RectTransform.Axis", which keeps short
// names such as Axis and Edge apart from those of other classes.
void RegisterLayoutEnums(TypeRegistry& types) {
    // Every pair is written by hand, and the compiler does not notice one that is left out: an
    // enumerator added to RenderMode or to an enum below needs its own entry here to be known by
    // name.
    types
        .AddEnum<RenderMode>("Engine.RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                   {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                   {"WorldSpace", RenderMode::WorldSpace}})
        .AddEnum<RectTransform::Axis>("Engine.RectTransform.Axis", {{"Horizontal", RectTransform::Axis::Horizontal},
                                                                    {"Vertical", RectTransform::Axis::Vertical}})
        .AddEnum<RectTransform::Edge>("Engine.RectTransform.Edge", {{"Left", RectTransform::Edge::Left},
                                                                    {"Right", RectTransform::Edge::Right},
                                                                    {"Top", RectTransform::Edge::Top},
                                                                    {"Bottom", RectTransform::Edge::Bottom}})
        .AddEnum<CanvasScaler::ScaleMode>("Engine.CanvasScaler.ScaleMode",
                                          {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                           {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}})
        .AddEnum<CanvasScaler::ScreenMatchMode>(
            "Engine.CanvasScaler.ScreenMatchMode",
            {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
             {"Expand", CanvasScaler::ScreenMatchMode::Expand},
             {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
}

// The enums of images and text. The registered name need not follow the C++ one: ImageType and
// FillMethod stand outside any class in the code, yet are registered as if nested in Engine.Image,
// while TextAnchor and FontStyle stay at the top level.
void RegisterGraphicEnums(TypeRegistry& types) {
    // A name has to be unique only within its own table. Horizontal and Vertical name fill methods
    // here and axes in the layout enums, and Overflow occurs in both wrap modes, each time tied to
    // the value of its own enum.
    types
        .AddEnum<ImageType>("Engine.Image.Type", {{"Simple", ImageType::Simple},
                                                  {"Sliced", ImageType::Sliced},
                                                  {"Tiled", ImageType::Tiled},
                                                  {"Filled", ImageType::Filled}})
        .AddEnum<FillMethod>("Engine.Image.FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                         {"Vertical", FillMethod::Vertical},
                                                         {"Radial90", FillMethod::Radial90},
                                                         {"Radial180", FillMethod::Radial180},
                                                         {"Radial360", FillMethod::Radial360}})
        .AddEnum<TextAnchor>("Engine.TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                   {"UpperCenter", TextAnchor::UpperCenter},
                                                   {"UpperRight", TextAnchor::UpperRight},
                                                   {"MiddleLeft", TextAnchor::MiddleLeft},
                                                   {"MiddleCenter", TextAnchor::MiddleCenter},
                                                   {"MiddleRight", TextAnchor::MiddleRight},
                                                   {"LowerLeft", TextAnchor::LowerLeft},
                                                   {"LowerCenter", TextAnchor::LowerCenter},
                                                   {"LowerRight", TextAnchor::LowerRight}})
        .AddEnum<FontStyle>("Engine.FontStyle", {{"Normal", FontStyle::Normal},
                                                 {"Bold", FontStyle::Bold},
                                                 {"Italic", FontStyle::Italic},
                                                 {"BoldAndItalic", FontStyle::BoldAndItalic}})
        .AddEnum<HorizontalWrapMode>("Engine.HorizontalWrapMode",
                                     {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}})
        .AddEnum<VerticalWrapMode>("Engine.VerticalWrapMode", {{"Truncate", VerticalWrapMode::Truncate},
                                                               {"Overflow", VerticalWrapMode::Overflow}});
}

}  // namespace

// To be called with the registry that is to know these types; it keeps nothing itself, so another
// registry needs a call of its own.
void RegisterCanvasTypes(TypeRegistry& types) {
    // UIBehaviour stands ahead of CanvasScaler, which names it as its base in Describe. Keep a new
    // class behind its base in the same way.
    types.Add<RectTransform>("Engine.RectTransform")
        .Add<RectTransformUtility>("Engine.RectTransformUtility")
        .Add<UIBehaviour>("Engine.UIBehaviour")
        .Add<Canvas>("Engine.Canvas")
        .Add<CanvasScaler>("Engine.CanvasScaler")
        .Add<CanvasGroup>("Engine.CanvasGroup")
        .Add<CanvasRenderer>("Engine.CanvasRenderer")
        .Add<Graphic>("Engine.Graphic")
        .Add<MaskableGraphic>("Engine.MaskableGraphic")
        .Add<Image>("Engine.Image")
        .Add<RawImage>("Engine.RawImage")
        .Add<Mask>("Engine.Mask")
        .Add<BaseMeshEffect>("Engine.BaseMeshEffect")
        .Add<Shadow>("Engine.Shadow")
        .Add<Outline>("Engine.Outline")
        .Add<Font>("Engine.Font")
        .Add<Text>("Engine.Text")
        .Add<HyperText>("Engine.HyperText")
        .Add<TypewriterEffect>("Engine.TypewriterEffect");
    RegisterLayoutEnums(types);
    RegisterGraphicEnums(types);
}

}  // namespace kavrix
