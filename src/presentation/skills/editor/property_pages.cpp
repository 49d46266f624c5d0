/*
 * Holds the property pages of the skill editor as constant tables. A row pairs a title with a data
 * field and a kind of control, a page is an array of rows, and kLeafPages ties each kind of leaf
 * to its page. Rows that several pages use are constants of their own, so a change to one shows on
 * all those pages. AddRows walks a page and has the bottom panel add the matching control for each
 * row. The tables have static storage, so the spans handed out stay valid.
 */
#include "presentation/skills/editor/property_pages.h"

#include "presentation/skills/editor/bottom_panel.h"

namespace kavrix {
namespace {

using enum PageRow::Control;
using enum DropDownListType;
using Leaf = Performance::PerformanceType;

// A row that names no control takes the defaults of PageRow: a text input without a list.
constexpr PageRow kDescription{"說明(Editor)", "editorDesc"};
constexpr PageRow kDelay{"延遲時間", "delaytime"};
constexpr PageRow kTarget{"目標", "target", Picker, TargetType};
constexpr PageRow kEffectAsset{"asset", "asset", AssetPicker, EffectPrefab};
constexpr PageRow kPart{"部位", "part", Picker, PartType};
constexpr PageRow kHardPoint{"HP", "hp", Picker, HPType};
constexpr PageRow kPlayTime{"表演時間", "playtime"};
// Edits the same field as kPlayTime under another title, so a page should use one or the other,
// not both.
constexpr PageRow kHideTime{"隱藏時間", "playtime"};
constexpr PageRow kRate{"速度", "rate"};
constexpr PageRow kRadius{"半徑", "radius"};
constexpr PageRow kX{"positionx", "positionx"};
constexpr PageRow kY{"positiony", "positiony"};
constexpr PageRow kZ{"positionz", "positionz"};
constexpr PageRow kScale{"縮放", "scale"};
constexpr PageRow kRotationType{"轉向類型", "usetargetrotation", Picker, RotationType};
constexpr PageRow kRotationY{"轉向y", "rotationy"};
constexpr PageRow kFollow{"跟隨", "isfollow", Check};
constexpr PageRow kFadeOutTime{"消失時間", "fadeouttime"};
constexpr PageRow kVisibleDistance{"可視距離", "maxvisibledistance"};

// clang-format off
constexpr PageRow kComposite[] = {{"延遲(Editor)", "editorDelay"}};

constexpr PageRow kAction[] = {
    kDescription, {"動作", "anim", Picker, AnimDef}, kTarget, kDelay, kRate,
    {"淡入時間", "fadein"}, {"淡出時間", "fadeout"},
    {"部分播放模式", "partmode", Picker, ActionPartMode}, {"部分播放起始", "partstart"}, {"部分播放結束", "partend"},
    {"移動取消時間", "holdtime"}};

constexpr PageRow kEffect[] = {
    kDescription, kEffectAsset, kTarget, kPart, kHardPoint, kDelay, kPlayTime, kRate, {"重複次數", "repeat"},
    kX, kY, kZ, kScale,
    kRotationType, {"轉向x", "rotationx"}, kRotationY, {"轉向z", "rotationz"},
    kFollow, kFadeOutTime, kVisibleDistance, {"不自動縮放", "noautoscale", Check}};

// A bullet has two ends, so the shared kPart and kHardPoint rows do not fit: source and target
// each need their own part and HP fields. Only the target itself uses a shared row.
constexpr PageRow kBullet[] = {
    kDescription, kEffectAsset,
    {"來源", "source", Picker, TargetType}, {"來源部位", "sourcepart", Picker, PartType},
    {"來源HP", "sourcehp", Picker, HPType},
    kTarget, {"目標部位", "targetpart", Picker, PartType}, {"目標HP", "targethp", Picker, HPType},
    kDelay, {"飛行時間", "flytime"}, {"飛行速度", "speed"}, kScale,
    {"來源偏移x", "sourcepositionx"}, {"來源偏移y", "sourcepositiony"}, {"來源偏移z", "sourcepositionz"},
    {"目標偏移x", "targetpositionx"}, {"目標偏移y", "targetpositiony"}, {"目標偏移z", "targetpositionz"},
    {"使用Server時間", "useservertime", Check}, kFollow, kFadeOutTime, kVisibleDistance};

// The asset row is written out because its picker offers DecalMaterial, where kEffectAsset offers
// EffectPrefab.
constexpr PageRow kDecal[] = {
    kDescription, {"asset", "asset", AssetPicker, DecalMaterial}, kTarget, kDelay, kPlayTime, kRadius, kX, kY, kZ,
    kRotationType, kRotationY, {"自轉", "autoturn"}, kFollow, {"縮放值", "scaling"}, {"縮放速率", "scalingrete"}};

constexpr PageRow kBeHit[] = {
    kDescription, kDelay, {"傷害段數", "fragment"}, {"傷害段數間隔", "interval"}, {"傷害比例", "damageprop"}};

constexpr PageRow kCameraShake[] = {
    kDescription, kDelay, kTarget, {"次數", "num"},
    {"PositionX", "positionx"}, {"PositionY", "positiony"}, {"PositionZ", "positionz"},
    {"RotationX", "rotationx"}, {"RotationY", "rotationy"}, {"RotationZ", "rotationz"},
    {"頻率", "frequency"}, {"遞減", "decrease"}};

constexpr PageRow kSound[] = {
    kDescription, kTarget, {"音效ID", "sound"}, {"播放時間", "soundlength"}, {"播放次數", "soundtimes"},
    {"播放間隔", "soundinterval"}, kDelay};

// The fields "speed" and "autoturn" also occur on the bullet and decal pages under other titles;
// look for them by field, not by title.
constexpr PageRow kTrace[] = {
    kDescription, kEffectAsset, kTarget, kPart, kHardPoint, kDelay, kPlayTime, {"跟隨速度", "speed"}, kRadius,
    kX, kY, kZ, kScale, {"公轉速度", "autoturn"}};
// clang-format on

constexpr PageRow kOnlyDelay[] = {kDescription, kDelay};
constexpr PageRow kMove[] = {kDescription, kDelay, {"位移時間", "playtime"}};
constexpr PageRow kHide[] = {kDescription, kDelay, kHideTime};
constexpr PageRow kHideWeapon[] = {kDescription, kDelay, kHideTime, {"index(0 or 1)", "index"}};

// Kinds without a third entry have a null summaryField. Action also names a list, AnimDef, for its
// summary value; the others leave it at None.
constexpr LeafPage kLeafPages[] = {
    {Leaf::Action, kAction, "anim", AnimDef},
    {Leaf::Effect, kEffect, "asset"},
    {Leaf::Group, kOnlyDelay},
    {Leaf::Bullet, kBullet, "asset"},
    {Leaf::Decal, kDecal, "asset"},
    {Leaf::Move, kMove},
    {Leaf::BeHit, kBeHit},
    {Leaf::CameraShake, kCameraShake},
    {Leaf::Hide, kHide},
    {Leaf::Sound, kSound, "sound"},
    {Leaf::HideWeapon, kHideWeapon},
    {Leaf::SpecialHit, kOnlyDelay},
    {Leaf::Trace, kTrace, "asset"},
};
// Compares counts only: the 13 entries match a MAX of 14. A new kind that raises MAX stops the
// build until its page is added, and the entry must also stand at the place of its number.
static_assert(std::ssize(kLeafPages) == static_cast<int>(Leaf::MAX) - 1, "every kind of leaf needs a page");

}  // namespace

std::span<const LeafPage> LeafPages() { return kLeafPages; }
std::span<const PageRow> CompositeRows() { return kComposite; }

// Adds the rows in table order and clears nothing first, so a caller that wants a fresh page has
// to empty the panel beforehand.
void AddRows(WndForm_PerformanceEditor_Bottom& panel, std::span<const PageRow> rows) {
    for (const PageRow& row : rows) {
        switch (row.control) {
            case TextInput: panel.AddInputFieldComp(row.title, row.field); break;
            case Check: panel.AddCheckBoxComp(row.title, row.field); break;
            case Picker:
            // Both pickers become a button row with a list; the last argument is true only for
            // AssetPicker and is what tells them apart.
            case AssetPicker: panel.AddButtonComp(row.title, row.field, row.list, row.control == AssetPicker); break;
        }
    }
}

}  // namespace kavrix
