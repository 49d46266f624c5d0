/*
 * Enters the components of this folder in the type registry under the names by which they are
 * looked up. A name need not match the C++ one, and nested types are written with a dot.
 */
#include "ui/animation/ui_animation_types.h"

#include "engine/reflect/type.h"
#include "ui/animation/animated_texture.h"
#include "ui/animation/gradient_text.h"
#include "ui/animation/motion_effects.h"
#include "ui/animation/ui_image_deform.h"
#include "ui/animation/wnd_key_animations.h"
#include "ui/animation/wnd_sprite_animations.h"
#include "ui/animation/wnd_texture_animation.h"

namespace kavrix {

void RegisterUiAnimationTypes(TypeRegistry& types) {
    // The three Node types come with a describing function of their outer class, passed as a
    // second argument. The other entries give only a name, including UIImageDeform::Deformer,
    // which has a Describe of its own. TweenReplayer is registered with the prefix "Game.Common.",
    // which has no counterpart in its C++ namespace.
    types.Add<WndAnimation>("WndAnimation")
        .Add<WndColorAnimation>("WndColorAnimation")
        .Add<WndColorAnimation::Node>("WndColorAnimation.Node", WndColorAnimation::DescribeNode)
        .Add<WndProgressAnimation>("WndProgressAnimation")
        .Add<WndProgressAnimation::Node>("WndProgressAnimation.Node", WndProgressAnimation::DescribeNode)
        .Add<WndTransformAnimation>("WndTransformAnimation")
        .Add<WndTransformAnimation::Node>("WndTransformAnimation.Node", WndTransformAnimation::DescribeNode)
        .Add<WndFlipBook>("WndFlipBook")
        .Add<WndTextureAnimation>("WndTextureAnimation")
        .Add<WndSpriteFlipBook>("WndSpriteFlipBook")
        .Add<WndSpriteAnimation>("WndSpriteAnimation")
        .Add<WndSpriteSwitchAnimation>("WndSpriteSwitchAnimation")
        .Add<WndSpriteMultiFlipBook>("WndSpriteMultiFlipBook")
        .Add<WndSpriteMultiAnimation>("WndSpriteMultiAnimation")
        .Add<WndSpriteMultiSwitchAnimation>("WndSpriteMultiSwitchAnimation")
        .Add<kAnimatedTexture_Ext>("kAnimatedTexture_Ext")
        .Add<TweenReplayer>("Game.Common.TweenReplayer")
        .Add<CurtainController>("CurtainController")
        .Add<ItemAnimation>("ItemAnimation")
        .Add<UIMove>("UIMove");
    // The enum is registered with its enumerators fully qualified, and both of its values are
    // listed; a further direction would need an entry here too.
    types.Add<GradientText>("GradientText")
        .AddEnum<GradientText::Type>("GradientText.Type", {{"Vertical", GradientText::Type::Vertical},
                                                           {"Horizontal", GradientText::Type::Horizontal}})
        .Add<UIImageDeform>("UIImageDeform")
        .Add<UIImageDeform::Deformer>("UIImageDeform.Deformer");
}

}  // namespace kavrix
