// The code that a layout gives a button, so that one handler can serve several.
#pragma once

namespace kavrix {

enum class Action_Type {
    None,
    Confirm,
    Cancel,
    OtherAction1,
    OtherAction2,
    OtherAction3,
    OtherAction4,
    OtherAction5,
    OtherAction6,
    OtherAction7,
    OtherAction8,
    OtherAction9,
    OtherAction10,
    OtherAction11,
    OtherAction12,
    OtherAction13,
    OtherAction14,
    OtherAction15,
    OtherAction16,
    OtherAction17,
    OtherAction18,
    OtherAction19,
    OtherAction20,
    OtherAction21,
    OtherAction22,
    OtherAction23,
    OtherAction24,
    OtherAction25,
    OtherAction26,
    OtherAction27,
    OtherAction28,
    OtherAction29,
    OtherAction30,
    OtherAction31,
    OtherAction32,
    OtherAction33
};

}  // namespace kavrix
