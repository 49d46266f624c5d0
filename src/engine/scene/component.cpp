/*
 * Numbers each component as it is made and describes it for messages, attached or not.
 */
#include "engine/reflect/class_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace kavrix {

Component::Component() : _instanceId(World::NextInstanceId()) {}

std::string Component::ToString() const { return (_gameObject ? name() : "") + " (" + GetClass().name() + ")"; }

}  // namespace kavrix
