// Hands objects of a layout to the window's members by name, and takes them back when the window ends. A get step
// moves on to a member's value, a set step stores and goes back to the window, and a step that fails ends the pass with
// a warning. An object fits only a member of exactly its class. A Lua window is given the set steps as they stand.
#pragma once

#include <string>

#include "ui/framework/property_act.h"
#include "ui/framework/wnd_component.h"

namespace kavrix {

class WndProperty : public IWndComponent {
public:
    using EAct = PropertyAct;

    struct PropertyDecl {
        EAct _act = EAct::Field_Set;
        std::string _name;  // a step without one is skipped
        int _index = 0;     // into a list, or the key of a map
        Ref _object;

        static void Describe(Type<PropertyDecl>& type);
    };

    void InitComponent(WndForm* wnd) override { RunPass(wnd, false); }
    void DinitComponent(WndForm* wnd) override { RunPass(wnd, true); }

    static void Describe(Type<WndProperty>& type);

    std::vector<PropertyDecl> _properties;

private:
    void RunPass(WndForm* wnd, bool clear) const;
};

// Named objects of a part of a layout, such as a list entry, for the scripts to read.
class WndSubProperty : public Behaviour {
public:
    struct PropertyDecl {
        std::string _name;
        int _index = 0;
        Ref _object;

        static void Describe(Type<PropertyDecl>& type);
    };

    static void Describe(Type<WndSubProperty>& type);

    std::vector<PropertyDecl> _properties;
};

}  // namespace kavrix
