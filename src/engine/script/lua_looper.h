// Raises the frame, late-frame and fixed-step events of a Lua machine. The machine's host adds it to its own object.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/script/lua_machine.h"

namespace kavrix {

class LuaLooper : public Behaviour {
public:
    void SetMachine(std::weak_ptr<LuaMachine> machine) { _machine = std::move(machine); }

    static void Describe(Type<LuaLooper>& type);

private:
    void Update() override { Raise("UpdateBeat"); }
    void LateUpdate() override { Raise("LateUpdateBeat"); }
    void FixedUpdate() override { Raise("FixedUpdateBeat"); }
    void Raise(std::string_view beat);

    std::weak_ptr<LuaMachine> _machine;
};

}  // namespace kavrix
