/*
 * Answers questions about touches straight from Input and keeps no state; the phase tests share
 * one bounds check, which GetScreenPosition does not use.
 */
#include "core/util/game_input_helper.h"

#include "engine/device/input.h"

namespace kavrix {
namespace {

bool IsInPhase(int num, TouchPhase phase) {
    // The range is tested first, so GetTouch is not asked for an index outside the list: with two
    // touches, 2 gives false.
    return num >= 0 && num < Input::touchCount() && Input::GetTouch(num).phase == phase;
}

}  // namespace

int GameInputHelper::GetTouchCount() { return Input::touchCount(); }

bool GameInputHelper::IsTouchDown(int num) { return IsInPhase(num, TouchPhase::Began); }

bool GameInputHelper::IsKeepingTouch(int num) {
    return IsInPhase(num, TouchPhase::Stationary) || IsInPhase(num, TouchPhase::Moved);
}

bool GameInputHelper::IsTouchUp(int num) { return IsInPhase(num, TouchPhase::Ended); }

Vector3 GameInputHelper::GetScreenPosition(int num) { return ToVector3(Input::GetTouch(num).position); }

}  // namespace kavrix
