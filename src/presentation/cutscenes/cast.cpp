/*
 * Ties each base model to a player code and an object name through one table, kRoles. Casting::For
 * searches it by code to choose who plays, and Record searches it by name to file a character that
 * was made. The descriptions and HideCharacters walk the same table, so a model without a row
 * would be neither stored nor hidden.
 */
#include "presentation/cutscenes/cast.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

struct Role {
    BaseModel model;
    int careerGenderCode;
    std::string_view objectName;
};

// Codes and names must stay unique, because both searches take the first match.
constexpr Role kRoles[] = {
    {WARRIOR_MAN, 11, "l_1101_uSeq"},    {WARRIOR_WOMAN, 10, "m_1101_uSeq"}, {SORCERER_MAN, 21, "l_2101_uSeq"},
    {SORCERER_WOMAN, 20, "m_2101_uSeq"}, {RANGER_MAN, 31, "l_1102_uSeq"},    {RANGER_WOMAN, 30, "m_1102_uSeq"},
    {ARCHER_MAN, 41, "l_4101_uSeq"},     {ARCHER_WOMAN, 40, "m_4101_uSeq"},  {GUARDIAN_MAN, 61, "l_4102_uSeq"},
    {GUARDIAN_WOMAN, 60, "m_4102_uSeq"}, {BARBARIAN, 51, "x_6101_uSeq"},
};

// Registers one stored field per role, under the name that FieldOf pairs with the member. Serves
// the holder of templates and the holder of live objects alike.
template <class Holder>
void DescribeModels(Type<Holder>& type) {
    type.template Extends<Component>();
    for (const Role& role : kRoles) {
        const auto [name, field] = Holder::FieldOf(role.model);
        type.Field(name, field, Stored);
    }
}

}  // namespace

// Code 21 casts the sorcerer man beside the warrior woman; 30 casts the ranger woman beside the
// warrior man. The barbarian, 51, replaces neither warrior, and an unknown code counts as a
// warrior man.
Casting Casting::For(int careerGenderCode) {
    const Role* role = std::ranges::find(kRoles, careerGenderCode, &Role::careerGenderCode);
    const BaseModel player = role == std::end(kRoles) ? WARRIOR_MAN : role->model;
    // Relies on the enum's order: men first, then women, with the barbarian last.
    const bool isWoman = player >= WARRIOR_WOMAN && player != BARBARIAN;
    return {player, player < WARRIOR_WOMAN ? player : WARRIOR_MAN, isWoman ? player : WARRIOR_WOMAN};
}

void uSeqVarInPJWndFromTA::Describe(Type<uSeqVarInPJWndFromTA>& type) { DescribeModels(type); }

Handle<uSeqVarFromTA> uSeqVarFromTA::Of(Handle<GameObject> object) {
    return object ? object->GetComponent<uSeqVarFromTA>() : nullptr;
}

void uSeqVarFromTA::Record(GameObject& character) {
    // The whole name must match, so a character has to bear its final name before it is recorded.
    const Role* role = std::ranges::find(kRoles, character.name(), &Role::objectName);
    if (role != std::end(kRoles)) (*this)[role->model] = character;
}

void uSeqVarFromTA::HideCharacters() {
    for (const Role& role : kRoles) {
        if (const Handle<GameObject> character = (*this)[role.model]) character->SetActive(false);
    }
}

void uSeqVarFromTA::Describe(Type<uSeqVarFromTA>& type) {
    DescribeModels(type);
    type.Field("goPrevSeq", &uSeqVarFromTA::goPrevSeq, Stored)
        .Field("goShowObject", &uSeqVarFromTA::goShowObject, Stored)
        .Field("fPrevPixelError", &uSeqVarFromTA::fPrevPixelError, Stored);
}

void uSeqWeapon_TA::Describe(Type<uSeqWeapon_TA>& type) {
    using T = uSeqWeapon_TA;
    type.Extends<Component>()
        .Field("goLeftWeapon", &T::goLeftWeapon, Stored)
        .Field("goRightWeapon", &T::goRightWeapon, Stored)
        .Field("goBackWeapon1", &T::goBackWeapon1, Stored)
        .Field("goBackWeapon2", &T::goBackWeapon2, Stored)
        .Field("goHP_right", &T::goHP_right, Stored)
        .Field("goHP_left", &T::goHP_left, Stored)
        .Field("goHP_back", &T::goHP_back, Stored);
}

}  // namespace kavrix
