// Which behaviours are due for which hook, in the order of their enabling. One per run; the frame loop drives it.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class BehaviourLists {
public:
    static BehaviourLists& Current();

    // Until none is left, for a Start may enable more.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunGui();

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

private:
    friend class Behaviour;
    using Hook = Behaviour::Hook;

    // Leaving makes a hole, so that a walk is not disturbed; holes are closed between walks.
    struct List {
        std::vector<Behaviour*> behaviours;
        size_t holes = 0;
        bool walking = false;
    };

    void Enlist(Behaviour& behaviour);
    void Delist(Behaviour& behaviour);
    void Add(Behaviour& behaviour, Hook hook);
    void Remove(Behaviour& behaviour, Hook hook);
    void CloseHoles(Hook hook);
    template <class Call>
    void Walk(Hook hook, const char* name, Call call);
    template <class Call>
    static void NotifyAll(const char* name, Call call);

    std::array<List, Behaviour::kHookCount> _lists;
};

}  // namespace kavrix
