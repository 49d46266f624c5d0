/*
 * Registers the rows with the reflection system, so that their parts can be stored with a layout
 * and filled by scripts. The one display worked out here is the star level, which setStarLevel
 * spreads over a text and a row of lit and unlit stars.
 */
#include "ui/widgets/list_entries.h"

#include "content/design/game_data.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/raw_image.h"
#include "engine/reflect/type.h"
#include "ui/widgets/layout_parts.h"
#include "ui/widgets/ui_slot.h"

namespace kavrix {
namespace {

constexpr int kStars = 5;
// The texts of the levels have consecutive ids, so level 1 reads 2003 and level 5 reads 2007.
constexpr int kOneStarText = 2003;

}  // namespace

void UIHunterItem::setStarLevel(int lv) {
    if (lv < 1 || lv > kStars) return;
    SetPartText(_txtQuality, GameData::GetUIText(kOneStarText + lv - 1));

    // The copy is resized to 9, so a layout that lists fewer stars gets empty handles, which
    // ShowPart skips, and the field keeps its length.
    auto stars = _objStar;
    stars.resize(2 * kStars - 1);
    for (int star = 1; star <= kStars; ++star) ShowPart(stars[star - 1], star <= lv);
    // Star 1 has no unlit picture, since the level is at least 1, so star 2 sits at index 5. Level
    // 3 shows the lit stars at 0 to 2 and the unlit ones at 7 and 8.
    for (int star = 2; star <= kStars; ++star) ShowPart(stars[kStars + star - 2], star > lv);
}

void UIHunterItem::Describe(Type<UIHunterItem>& type) {
    using Self = UIHunterItem;
    type.Extends<Behaviour>()
        .Field("_txtQuestName", &Self::_txtQuestName, Stored | Script)
        .Field("_txtQuestPurpose", &Self::_txtQuestPurpose, Stored | Script)
        .Field("_txtQuality", &Self::_txtQuality, Stored | Script)
        .Field("_txtMoney", &Self::_txtMoney, Stored | Script)
        .Field("_txtExp", &Self::_txtExp, Stored | Script)
        .Field("_txtLeftTime", &Self::_txtLeftTime, Stored | Script)
        .Field("_txtItem1", &Self::_txtItem1, Stored | Script)
        .Field("_txtItem2", &Self::_txtItem2, Stored | Script)
        .Field("_btnAccept", &Self::_btnAccept, Stored | Script)
        .Field("_btnDone", &Self::_btnDone, Stored | Script)
        .Field("_btnReport", &Self::_btnReport, Stored | Script)
        .Field("_objStar", &Self::_objStar, Stored | Script)
        .Field("_txtDoneCost", &Self::_txtDoneCost, Stored | Script)
        .Method("setStarLevel", &Self::setStarLevel);
}

void UIFriendInfo::Describe(Type<UIFriendInfo>& type) {
    using Self = UIFriendInfo;
    type.Extends<Behaviour>()
        .Field("wServerID", &Self::wServerID, Stored | Script)
        .Field("_txtJob", &Self::_txtJob, Stored | Script)
        .Field("_txtName", &Self::_txtName, Stored | Script)
        .Field("_txtLv", &Self::_txtLv, Stored | Script)
        .Field("_txtCombatPower", &Self::_txtCombatPower, Stored | Script)
        .Field("_txtStatus", &Self::_txtStatus, Stored | Script);
}

void UIQuestItem::Describe(Type<UIQuestItem>& type) {
    using Self = UIQuestItem;
    // The module type and the quest id lack the Script flag, so scripts use the getters and
    // setters below.
    type.Extends<Behaviour>()
        .Field("questModuleType", &Self::_questModuleType, Stored)
        .Field("nQuestID", &Self::_nQuestID, Stored)
        .Field("button", &Self::button, Stored | Script)
        .Field("icon", &Self::icon, Stored | Script)
        .Field("txt", &Self::txt, Stored | Script)
        .Method("getQuestID", &Self::getQuestID)
        .Method("setQuestID", &Self::setQuestID)
        .Method("GetQuestModuleType", &Self::GetQuestModuleType)
        .Method("SetQuestModuleType", &Self::SetQuestModuleType);
}

}  // namespace kavrix
