/*
 * Enters the enums and classes of the skill presentations in the type registry, each under a fixed
 * text name. RegisterSkillTypes is the one entry point: it has RegisterEnums add the enums and
 * then adds the classes in a single chain. Nothing is kept here, as all results go into the
 * registry that the caller passes in. The text names are written out by hand beside the C++ names,
 * so renaming something in C++ leaves its registered name as it was, and a new type is unknown to
 * the registry until it gets an entry.
 */
#include "presentation/skills/skill_types.h"

#include "engine/reflect/type.h"
#include "presentation/skills/editor/wnd_form_performance_editor.h"
#include "presentation/skills/performance_draw_sphere.h"
#include "presentation/skills/performance_leaves.h"
#include "presentation/skills/performance_manager.h"

namespace kavrix {
namespace {

// Each enum has a block of its own because `using enum` brings its enumerators into the
// surrounding scope. MAX occurs in all seven enums and None in two of them, so a shared scope
// would not compile. The enums live in the namespace Performance, unlike the classes that are
// added further down, hence the using directive.
void RegisterEnums(TypeRegistry& types) {
    using namespace Performance;
    {
        using enum PerformanceType;
        // Apart from MAX, each kind has a class of its own in the list of RegisterSkillTypes:
        // Bullet goes with PerformanceAssetBullet, for example. A new kind therefore needs an
        // entry here and a class there. MAX is registered like any other value, so code that walks
        // through the names of the enum meets it as well.
        types.AddEnum<PerformanceType>("Performance.PerformanceType", {{"Action", Action},
                                                                       {"Effect", Effect},
                                                                       {"Group", Group},
                                                                       {"Bullet", Bullet},
                                                                       {"Decal", Decal},
                                                                       {"Move", Move},
                                                                       {"BeHit", BeHit},
                                                                       {"CameraShake", CameraShake},
                                                                       {"Hide", Hide},
                                                                       {"Sound", Sound},
                                                                       {"HideWeapon", HideWeapon},
                                                                       {"SpecialHit", SpecialHit},
                                                                       {"Trace", Trace},
                                                                       {"MAX", MAX}});
    }
    {
        using enum TriggerType;
        // Cast, Fire and Hit each have a class among those added below, such as
        // PerformanceAssetCast for Cast. None and MAX have no such class.
        types.AddEnum<TriggerType>("Performance.TriggerType",
                                   {{"None", None}, {"Cast", Cast}, {"Fire", Fire}, {"Hit", Hit}, {"MAX", MAX}});
    }
    {
        using enum TargetType;
        types.AddEnum<TargetType>(
            "Performance.TargetType",
            {{"Self", Self}, {"Target", Target}, {"Ground", Ground}, {"HitTarget", HitTarget}, {"MAX", MAX}});
    }
    {
        using enum PartType;
        types.AddEnum<PartType>("Performance.PartType", {{"Root", Root},
                                                         {"Body", Body},
                                                         {"RightWeapon", RightWeapon},
                                                         {"LeftWeapon", LeftWeapon},
                                                         {"Mount", Mount},
                                                         {"Decoration", Decoration},
                                                         {"MAX", MAX}});
    }
    {
        using enum HPType;
        // The texts repeat the spelling of the enumerators exactly, including case: "root" here is
        // in lower case, while PartType has "Root". Keep that difference when touching either
        // list.
        types.AddEnum<HPType>("Performance.HPType", {{"root", root},
                                                     {"HP_head", HP_head},
                                                     {"HP_right", HP_right},
                                                     {"HP_left", HP_left},
                                                     {"HP_back", HP_back},
                                                     {"HP_ride", HP_ride},
                                                     {"HP_hit", HP_hit},
                                                     {"HP_bltop", HP_bltop},
                                                     {"HP_blbottom", HP_blbottom},
                                                     {"HP_tail", HP_tail},
                                                     {"MAX", MAX}});
    }
    {
        using enum RotationType;
        types.AddEnum<RotationType>("Performance.RotationType", {{"FollowTargetRotation", FollowTargetRotation},
                                                                 {"UseOnceTargetRotation", UseOnceTargetRotation},
                                                                 {"UseOnceSourceRotation", UseOnceSourceRotation},
                                                                 {"NotFollowRotation", NotFollowRotation},
                                                                 {"FacePosition", FacePosition},
                                                                 {"FaceSourceOnce", FaceSourceOnce},
                                                                 {"MAX", MAX}});
    }
    {
        // The scripts read `partmode` as its number.
        using enum ActionPartMode;
        // This is the one enum that goes through AddNativeOnlyEnum; the six above use AddEnum.
        // Since the scripts work with the bare number, changing the value of an enumerator changes
        // what they see, even if its name stays the same.
        types.AddNativeOnlyEnum<ActionPartMode>(
            "Performance.ActionPartMode",
            {{"None", None}, {"Time", Time}, {"NormalizedTime", NormalizedTime}, {"Frame", Frame}, {"MAX", MAX}});
    }
}

}  // namespace

void RegisterSkillTypes(TypeRegistry& types) {
    // Puts the enums into the registry before any of the classes is added.
    RegisterEnums(types);
    // The prefix "Performance." is part of the registered text only, as these classes stand
    // directly in kavrix. PerformanceDrawSphere and WndForm_PerformanceEditor are registered
    // without it, so the prefix can't be assumed when a name is put together. Each call returns
    // something on which the next can be made, which lets the whole list be one statement.
    types.Add<PerformanceAssetBase>("Performance.PerformanceAssetBase")
        .Add<PerformanceAssetRoot>("Performance.PerformanceAssetRoot")
        .Add<PerformanceAssetComposite>("Performance.PerformanceAssetComposite")
        .Add<PerformanceAssetCast>("Performance.PerformanceAssetCast")
        .Add<PerformanceAssetFire>("Performance.PerformanceAssetFire")
        .Add<PerformanceAssetHit>("Performance.PerformanceAssetHit")
        .Add<PerformanceAssetLeaf>("Performance.PerformanceAssetLeaf")
        .Add<PerformanceAssetGroup>("Performance.PerformanceAssetGroup")
        .Add<PerformanceAssetAction>("Performance.PerformanceAssetAction")
        .Add<PerformanceAssetEffect>("Performance.PerformanceAssetEffect")
        .Add<PerformanceAssetBullet>("Performance.PerformanceAssetBullet")
        .Add<PerformanceAssetDecal>("Performance.PerformanceAssetDecal")
        .Add<PerformanceAssetMove>("Performance.PerformanceAssetMove")
        .Add<PerformanceAssetBeHit>("Performance.PerformanceAssetBeHit")
        .Add<PerformanceAssetCameraShake>("Performance.PerformanceAssetCameraShake")
        .Add<PerformanceAssetHide>("Performance.PerformanceAssetHide")
        .Add<PerformanceAssetSound>("Performance.PerformanceAssetSound")
        .Add<PerformanceAssetHideWeapon>("Performance.PerformanceAssetHideWeapon")
        .Add<PerformanceAssetSpecialHit>("Performance.PerformanceAssetSpecialHit")
        .Add<PerformanceAssetTrace>("Performance.PerformanceAssetTrace")
        .Add<PerformanceDrawSphere>("PerformanceDrawSphere")
        .Add<PerformanceAssetData>("Performance.PerformanceAssetData")
        .Add<PerformanceManager>("Performance.PerformanceManager")
        .Add<WndForm_PerformanceEditor>("WndForm_PerformanceEditor");
}

}  // namespace kavrix
