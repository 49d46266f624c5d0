/*
 * Registers the selection flag as a `Stored` field of a native-only behaviour type.
 */
#include "world/map/editing_behaviour.h"

#include "engine/reflect/type.h"

namespace kavrix {

void EditingBehaviour::Describe(Type<EditingBehaviour>& type) {
    type.Extends<Behaviour>().NativeOnly().Field("_isSelect", &EditingBehaviour::_isSelect, Stored);
}

}  // namespace kavrix
