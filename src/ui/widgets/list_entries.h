// The rows of the quest and friend lists. Each names the parts of its layout, for the scripts to fill.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class Button;
class Image;
class RawImage;
class Text;
class UISlot;

class UIHunterItem : public Behaviour {
public:
    Handle<Text> _txtQuestName, _txtQuestPurpose, _txtQuality, _txtMoney, _txtExp, _txtLeftTime, _txtDoneCost;
    Handle<UISlot> _txtItem1, _txtItem2;
    Handle<Button> _btnAccept, _btnDone, _btnReport;
    std::vector<Handle<GameObject>> _objStar;  // the lit stars 1 to 5, then the unlit stars 2 to 5

    // From 1 to 5; anything else is ignored.
    void setStarLevel(int lv);

    static void Describe(Type<UIHunterItem>& type);
};

class UIFriendInfo : public Behaviour {
public:
    std::uint32_t wServerID = 0;
    Handle<Text> _txtJob, _txtName, _txtLv, _txtCombatPower, _txtStatus;

    static void Describe(Type<UIFriendInfo>& type);
};

class UIQuestItem : public Behaviour {
public:
    Handle<Image> button;
    Handle<RawImage> icon;
    Handle<Text> txt;

    int getQuestID() const { return _nQuestID; }
    void setQuestID(int id) { _nQuestID = id; }
    int GetQuestModuleType() const { return _questModuleType; }
    void SetQuestModuleType(int moduleType) { _questModuleType = moduleType; }

    static void Describe(Type<UIQuestItem>& type);

private:
    int _questModuleType = 0;
    int _nQuestID = 0;
};

}  // namespace kavrix
