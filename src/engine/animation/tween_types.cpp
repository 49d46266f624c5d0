/*
 * Registers the tweens and their styles under the names that the type registry knows them by, with
 * `Tweener` ahead of the three tweens that extend it.
 */
#include "engine/animation/tween_types.h"

#include "engine/animation/tweener.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterTweenTypes(TypeRegistry& types) {
    types.Add<Tweener>("Engine.Tweener")
        .Add<TweenAlpha>("Engine.TweenAlpha")
        .Add<TweenPosition>("Engine.TweenPosition")
        .Add<TweenScale>("Engine.TweenScale");
    types.AddEnum<Tweener::Style>(
        "Engine.Tweener.Style",
        {{"Once", Tweener::Style::Once}, {"Loop", Tweener::Style::Loop}, {"PingPong", Tweener::Style::PingPong}});
}

}  // namespace kavrix
