// The scripts' one way into the AR view. It holds nothing: its description hands each call to the component that
// serves it. Making one sends the AR events to the module "ProcessBase" from then on.
#pragma once

#include "engine/reflect/object.h"

namespace kavrix {

class VQARKitLuaHelper : public Object {
public:
    VQARKitLuaHelper();
    static VQARKitLuaHelper& Instance();

    static void Describe(Type<VQARKitLuaHelper>& type);
};

}  // namespace kavrix
