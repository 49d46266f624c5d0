/*
 * Declares the single call that registers the skill presentation types.
 */
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterSkillTypes(TypeRegistry& types);

}  // namespace kavrix
