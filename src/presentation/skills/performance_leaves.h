// The timed actions of a skill's presentation. What their numbers mean is up to the script that plays them; flags are 0
// or 1.
#pragma once

#include "presentation/skills/performance_asset.h"

namespace kavrix {

// Passing itself to PerformanceLeafOf gives it a New that answers its own type and an Initialize
// that sets pType to 1, the value of Action. In a new leaf the other numbers stay 0 until
// something fills them.
struct PerformanceAssetAction final : PerformanceLeafOf<PerformanceAssetAction, Performance::PerformanceType::Action> {
    int anim = 0;
    int target = 0;  // TargetType
    float delaytime = 0;
    float rate = 0;
    float fadein = 0;
    float fadeout = 0;
    int partmode = 0;  // ActionPartMode
    float partstart = 0;
    float partend = 0;
    float holdtime = 0;  // after this, moving cancels the action

    // Each leaf declares its own: an inherited Describe would take Type<PerformanceAssetLeaf> and
    // register none of the fields above.
    static void Describe(Type<PerformanceAssetAction>& type);
};

struct PerformanceAssetEffect final : PerformanceLeafOf<PerformanceAssetEffect, Performance::PerformanceType::Effect> {
    std::string asset;
    int target = 0;  // TargetType
    // Kept by number, so the order of PartType must not change; `hp` is kept by name, so there the
    // spelling must not.
    int part = 0;    // PartType
    std::string hp;  // the name of an HPType
    float delaytime = 0;
    float playtime = 0;
    // 0 in a new effect, as is `scale`; nothing here supplies a default of 1.
    float rate = 0;
    int repeat = 0;
    float positionz = 0;
    float positionx = 0;
    float positiony = 0;
    float scale = 0;
    int usetargetrotation = 0;  // RotationType
    float rotationx = 0;
    float rotationy = 0;
    float rotationz = 0;
    int isfollow = 0;
    float fadeouttime = 0;
    float maxvisibledistance = 0;
    int noautoscale = 0;

    static void Describe(Type<PerformanceAssetEffect>& type);
};

// Has two ends instead of one: `source` and `target` may name different TargetTypes, each with a
// part, hp and offset of its own.
struct PerformanceAssetBullet final : PerformanceLeafOf<PerformanceAssetBullet, Performance::PerformanceType::Bullet> {
    std::string asset;
    int source = 0;      // TargetType
    int sourcepart = 0;  // PartType
    std::string sourcehp;
    int target = 0;      // TargetType
    int targetpart = 0;  // PartType
    std::string targethp;
    float delaytime = 0;
    float flytime = 0;
    float speed = 0;
    float scale = 0;
    float sourcepositionx = 0;
    float sourcepositiony = 0;
    float sourcepositionz = 0;
    float targetpositionx = 0;
    float targetpositiony = 0;
    float targetpositionz = 0;
    int useservertime = 0;
    int isfollow = 0;
    float fadeouttime = 0;
    float maxvisibledistance = 0;

    static void Describe(Type<PerformanceAssetBullet>& type);
};

// Turns about one axis only: `rotationy` is its sole angle, where an effect has three. Its size is
// a `radius`, not a `scale`.
struct PerformanceAssetDecal final : PerformanceLeafOf<PerformanceAssetDecal, Performance::PerformanceType::Decal> {
    std::string asset;
    int target = 0;  // TargetType
    float delaytime = 0;
    float playtime = 0;
    float radius = 0;
    float positionz = 0;
    float positionx = 0;
    float positiony = 0;
    int usetargetrotation = 0;  // RotationType
    float rotationy = 0;
    float autoturn = 0;
    int isfollow = 0;
    float scaling = 0;
    float scalingrete = 0;

    static void Describe(Type<PerformanceAssetDecal>& type);
};

// Holds no target, so what moves has to be known to the script that plays it.
struct PerformanceAssetMove final : PerformanceLeafOf<PerformanceAssetMove, Performance::PerformanceType::Move> {
    float delaytime = 0;
    float playtime = 0;

    static void Describe(Type<PerformanceAssetMove>& type);
};

struct PerformanceAssetBeHit final : PerformanceLeafOf<PerformanceAssetBeHit, Performance::PerformanceType::BeHit> {
    float delaytime = 0;
    int fragment = 0;  // the number of damage segments
    // The leaf stores no total length, only this and the number of segments.
    float interval = 0;
    float damageprop = 0;

    static void Describe(Type<PerformanceAssetBeHit>& type);
};

// `mode` and `num` have no enumeration beside them, in contrast to `target`; their values are a
// matter for the playing script alone.
struct PerformanceAssetCameraShake final
    : PerformanceLeafOf<PerformanceAssetCameraShake, Performance::PerformanceType::CameraShake> {
    float delaytime = 0;
    int target = 0;  // TargetType
    int mode = 0;
    int num = 0;
    float positionx = 0;
    float positiony = 0;
    float positionz = 0;
    float rotationx = 0;
    float rotationy = 0;
    float rotationz = 0;
    float frequency = 0;
    float decrease = 0;

    static void Describe(Type<PerformanceAssetCameraShake>& type);
};

// Has the same members as PerformanceAssetMove, so a reader must go by the class or by pType: 9
// here, 6 there.
struct PerformanceAssetHide final : PerformanceLeafOf<PerformanceAssetHide, Performance::PerformanceType::Hide> {
    float delaytime = 0;
    float playtime = 0;

    static void Describe(Type<PerformanceAssetHide>& type);
};

// `sound` is a number, where effects, bullets, decals and traces name an asset by text.
struct PerformanceAssetSound final : PerformanceLeafOf<PerformanceAssetSound, Performance::PerformanceType::Sound> {
    int target = 0;  // TargetType
    int sound = 0;
    float soundlength = 0;
    int soundtimes = 0;
    float soundinterval = 0;
    float delaytime = 0;

    static void Describe(Type<PerformanceAssetSound>& type);
};

// Has the members of PerformanceAssetHide and an `index`, but is not derived from it, so code that
// handles one does not accept the other.
struct PerformanceAssetHideWeapon final
    : PerformanceLeafOf<PerformanceAssetHideWeapon, Performance::PerformanceType::HideWeapon> {
    float delaytime = 0;
    float playtime = 0;
    int index = 0;

    static void Describe(Type<PerformanceAssetHideWeapon>& type);
};

// With one field of its own it is still a class, because CreateNodeLeafByType needs a class to
// find for number 12.
struct PerformanceAssetSpecialHit final
    : PerformanceLeafOf<PerformanceAssetSpecialHit, Performance::PerformanceType::SpecialHit> {
    float delaytime = 0;

    static void Describe(Type<PerformanceAssetSpecialHit>& type);
};

// The last kind, number 13. A new one belongs after it and before MAX, so that the numbers in
// stored leaves keep their meaning.
struct PerformanceAssetTrace final : PerformanceLeafOf<PerformanceAssetTrace, Performance::PerformanceType::Trace> {
    std::string asset;
    int target = 0;  // TargetType
    int part = 0;    // PartType
    std::string hp;  // the name of an HPType
    float delaytime = 0;
    float playtime = 0;
    float speed = 0;
    float radius = 0;
    float positionz = 0;
    float positionx = 0;
    float positiony = 0;
    float scale = 0;
    float autoturn = 0;

    static void Describe(Type<PerformanceAssetTrace>& type);
};

}  // namespace kavrix
