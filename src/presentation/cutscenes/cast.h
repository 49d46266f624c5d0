// The main characters that a cut-scene can have, and the components that hold them. Every story is authored for a
// warrior man, a warrior woman and a barbarian; the player's own career stands in for the warrior of that gender.
#pragma once

#include "engine/scene/prefab.h"

namespace kavrix {

enum BaseModel {
    WARRIOR_MAN = 1,
    SORCERER_MAN,
    RANGER_MAN,
    ARCHER_MAN,
    GUARDIAN_MAN,
    WARRIOR_WOMAN,
    SORCERER_WOMAN,
    RANGER_WOMAN,
    ARCHER_WOMAN,
    GUARDIAN_WOMAN,
    BARBARIAN,
};

// Who plays in the stories of one player, by the player's code: the career times ten, plus one for a man.
struct Casting {
    static Casting For(int careerGenderCode);

    BaseModel player;
    BaseModel man;
    BaseModel woman;
};

// One T for each base model.
template <class T>
struct ByBaseModel {
    static constexpr std::pair<const char*, T ByBaseModel::*> FieldOf(BaseModel model) {
        constexpr std::pair<const char*, T ByBaseModel::*> kFields[] = {
            {"goWarriorMan", &ByBaseModel::goWarriorMan},       {"goSorcererMan", &ByBaseModel::goSorcererMan},
            {"goRangerMan", &ByBaseModel::goRangerMan},         {"goArcherMan", &ByBaseModel::goArcherMan},
            {"goGuardianMan", &ByBaseModel::goGuardianMan},     {"goWarriorWoman", &ByBaseModel::goWarriorWoman},
            {"goSorcererWoman", &ByBaseModel::goSorcererWoman}, {"goRangerWoman", &ByBaseModel::goRangerWoman},
            {"goArcherWoman", &ByBaseModel::goArcherWoman},     {"goGuardianWoman", &ByBaseModel::goGuardianWoman},
            {"goBarbarian", &ByBaseModel::goBarbarian}};
        return kFields[model - WARRIOR_MAN];
    }
    T& operator[](BaseModel model) { return this->*FieldOf(model).second; }

    T goWarriorMan, goSorcererMan, goRangerMan, goArcherMan, goGuardianMan;
    T goWarriorWoman, goSorcererWoman, goRangerWoman, goArcherWoman, goGuardianWoman;
    T goBarbarian;
};

// On the cut-scene root: the templates.
class uSeqVarInPJWndFromTA : public Component, public ByBaseModel<std::shared_ptr<Prefab>> {
public:
    static void Describe(Type<uSeqVarInPJWndFromTA>& type);
};

// On the cut-scene root: the characters that were made, and what the story's sequences share.
class uSeqVarFromTA : public Component, public ByBaseModel<Handle<GameObject>> {
public:
    // Empty also when `object` is.
    static Handle<uSeqVarFromTA> Of(Handle<GameObject> object);

    // Keeps the character in the field that its name selects, if any.
    void Record(GameObject& character);
    void HideCharacters();

    Handle<GameObject> goPrevSeq;
    Handle<GameObject> goShowObject;
    float fPrevPixelError = 190;

    static void Describe(Type<uSeqVarFromTA>& type);
};

// On each main character: its weapons and the hard points that carry them.
class uSeqWeapon_TA : public Component {
public:
    Handle<GameObject> goLeftWeapon, goRightWeapon, goBackWeapon1, goBackWeapon2;
    Handle<GameObject> goHP_right, goHP_left, goHP_back;

    static void Describe(Type<uSeqWeapon_TA>& type);
};

}  // namespace kavrix
