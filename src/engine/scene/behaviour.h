// A component that the engine calls. Each hook is an error boundary: an exception is logged and the frame goes on.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace kavrix {

class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True from just before OnEnable to just before OnDisable.
    bool isActiveAndEnabled() const { return _running; }

    // Runs the routine to its first wait at once. It ends when the object is deactivated or this is destroyed, but not
    // when this is only disabled. On an inactive object nothing starts and an error is logged.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();

    // Routines that call `action` after `delay` seconds of game time: once, or every `interval` from then on.
    RoutineHandle Invoke(std::function<void()> action, float delay);
    RoutineHandle InvokeRepeating(std::function<void()> action, float delay, float interval);

    // Tells the components, in the order of a walk of their tree, that their objects' activity has changed.
    static void TellActivityChanged(std::span<Component* const> changed);
    // Whether a move of its tree is to be told to this component: a behaviour whose class has code for either hook of
    // a move, or has not yet been found to lack both.
    static bool HearsMoves(const ComponentEntry& entry);

    static void Describe(Type<Behaviour>& type);

protected:
    // Asked from OnEnable: whether this is being enabled in its turn of such a telling, with nothing enabled out of
    // turn before it and no other change of activity under way. Then its object has just become active, and nothing
    // below the object is running yet.
    bool WakesFirstOfItsTree() const;

    // Once, when the object is first active, whether or not this is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only after an Awake. Everything that is destroyed along with this can still be used.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
    virtual void OnApplicationFocus([[maybe_unused]] bool focused) {}
    virtual void OnApplicationQuit() {}

    // A child came, went or moved among its siblings; after an Awake, enabled or not.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class BehaviourLists;
    friend class RoutineScheduler;

    enum Hook : std::uint8_t { kStart, kFixedUpdate, kUpdate, kLateUpdate, kGui, kHookCount };

    // The per-frame hooks. Override them as usual. These defaults take the behaviour off the hook's list, so it costs
    // nothing from then on, and its class learns that it has no code for the hook, so that the behaviours of the class
    // enabled later are never put on the list. They are private so that no override can call them, which is what
    // makes that a fact of the class.
    virtual void FixedUpdate() { LeaveHook(kFixedUpdate); }
    virtual void Update() { LeaveHook(kUpdate); }
    virtual void LateUpdate() { LeaveHook(kLateUpdate); }
    virtual void OnGUI() { LeaveHook(kGui); }

    // After an Awake, enabled or not, for a change of the object's parent or of any ancestor's. Override them as
    // usual; like the per-frame hooks, these defaults teach the class that it has no code for them, and are private so
    // that this is a fact of the class. A move then passes over the behaviours of a class that has neither.
    virtual void OnBeforeTransformParentChanged() { LeaveMoveHook(kNoBeforeMove); }
    virtual void OnTransformParentChanged() { LeaveMoveHook(kNoAfterMove); }

    // What a class learns of the hooks of a move, beside the per-frame hooks that it drops.
    static constexpr std::uint32_t kNoBeforeMove = 1u << 8, kNoAfterMove = 1u << 9;

    void LeaveHook(Hook hook);
    void LeaveMoveHook(std::uint32_t lack) const;
    void DropHook(Hook hook);
    // The hooks that this behaviour or its class has no use for.
    std::uint8_t droppedHooks() const;
    void Notify(Notice notice) final;
    void Synchronize();
    template <class Call>
    void Run(const char* hook, Call call);
    void Report(const std::exception& error, const char* hook) const;

    std::array<std::uint32_t, kHookCount> _listPositions{};  // from 1; 0 when not on that list
    std::uint8_t _droppedHooks = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _waking = false;
    bool _running = false;
    std::vector<RoutineHandle> _routines;
};

// Calls OnGUI of every running behaviour. The immediate-mode GUI does so once a frame.
void RunGuiCallbacks();

}  // namespace kavrix
