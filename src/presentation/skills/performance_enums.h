// The meanings of the integer fields of a skill's presentation.
#pragma once

namespace kavrix::Performance {

// Starts at 1, which leaves 0 for a stored leaf without a type. The spelling matters: a member's
// name completes the class name by which CreateNodeLeafByType finds the leaf.
enum class PerformanceType {
    Action = 1,
    Effect,
    Group,
    Bullet,
    Decal,
    Move,
    BeHit,
    CameraShake,
    Hide,
    Sound,
    HideWeapon,
    SpecialHit,
    Trace,
    MAX
};
// None is 0, which is what a composite holds before Initialize.
enum class TriggerType { None, Cast, Fire, Hit, MAX };
enum class TargetType { Self, Target, Ground, HitTarget, MAX };
enum class PartType { Root, Body, RightWeapon, LeftWeapon, Mount, Decoration, MAX };
// Leaves keep these names as text, so renaming one strands those already stored.
enum class HPType { root, HP_head, HP_right, HP_left, HP_back, HP_ride, HP_hit, HP_bltop, HP_blbottom, HP_tail, MAX };
enum class RotationType {
    FollowTargetRotation,
    UseOnceTargetRotation,
    UseOnceSourceRotation,
    NotFollowRotation,
    FacePosition,
    FaceSourceOnce,
    MAX
};
enum class ActionPartMode { None, Time, NormalizedTime, Frame, MAX };

}  // namespace kavrix::Performance
