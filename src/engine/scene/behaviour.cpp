/*
 * Brings behaviours in line with the activity of their objects, and keeps for each hook of the
 * frame a list of the behaviours due for it. Changes of activity and of the enabled flag end in
 * Synchronize, which compares the flags with what has been told so far and runs the hooks that are
 * missing. A newly enabled behaviour goes on the Start list first; RunStarts moves it on to the
 * other lists, which Walk goes through. Hooks may change activity themselves, so state is updated
 * before they run.
 */
#include "engine/scene/behaviour.h"

#include "engine/base/engine_log.h"
#include "engine/base/frame_time.h"
#include "engine/base/scope_exit.h"
#include "engine/reflect/type.h"
#include "engine/scene/behaviour_lists.h"
#include "engine/scene/routine_scheduler.h"

namespace kavrix {
namespace {

// Due times are absolute, so lateness does not add up: with a first call due at 11 and an interval
// of 0.5, a call made at 11.02 is followed by one due at 11.5. If it is made only at 11.7, the
// next is due at 11.7, and calls that were missed are not made up. An interval of 0 calls once.
Routine Repeat(std::function<void()> action, float delay, float interval) {
    double due = Time::preciseTime() + delay;
    do {
        co_await WaitForSeconds(static_cast<float>(due - Time::preciseTime()));
        Guarded("invoked action", action);
        due = std::max(due + interval, Time::preciseTime());
    } while (interval > 0);
}

// A telling of a change of activity that is under way; they nest when a hook changes activity again.
struct Telling {
    const Component* current = nullptr;
    bool strayed = false;  // something was enabled out of its turn, or within a telling inside this one
};
Telling* telling = nullptr;

}  // namespace

void Behaviour::TellActivityChanged(std::span<Component* const> changed) {
    Telling own{.strayed = telling != nullptr};
    if (telling) telling->strayed = true;
    // `own` lives in this call's stack frame, so the outer telling has to be put back however the
    // call ends.
    const ScopeExit restore([outer = std::exchange(telling, &own)] { telling = outer; });
    for (Component* component : changed) {
        own.current = component;
        component->Notify(Notice::ActivityChanged);
    }
}

bool Behaviour::WakesFirstOfItsTree() const { return telling && telling->current == this && !telling->strayed; }

template <class Call>
void Behaviour::Run(const char* hook, Call call) {
    try {
        std::invoke(call, *this);
    } catch (const std::exception& error) {
        Report(error, hook);
    }
}

void Behaviour::Report(const std::exception& error, const char* hook) const {
    EngineLog::Exception(error, std::string(hook) + " of " + ToString());
}

void Behaviour::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before Awake only the flag is kept, for Synchronize to read when the object is first active.
    // Calling it earlier could wake the behaviour out of its turn.
    if (_awake) Synchronize();
}

void Behaviour::Notify(Notice notice) {
    if (notice == Notice::ActivityChanged) return Synchronize();
    if (notice == Notice::Ending) {
        Synchronize();
        if (_awake) Run("OnDestroy", &Behaviour::OnDestroy);
        return;
    }
    if (!_awake || _ending) return;
    if (notice == Notice::ParentChanging)
        Run("OnBeforeTransformParentChanged", &Behaviour::OnBeforeTransformParentChanged);
    if (notice == Notice::ParentChanged) Run("OnTransformParentChanged", &Behaviour::OnTransformParentChanged);
    if (notice == Notice::ChildrenChanged) Run("OnTransformChildrenChanged", &Behaviour::OnTransformChildrenChanged);
}

// Runs whichever hooks bring this behaviour in line with its flags. It may be called at any time, also from a hook.
void Behaviour::Synchronize() {
    const auto present = [this] { return gameObject().activeInHierarchy() && !_ending; };
    if (present() && !_awake) {
        // Both are set before the hook: a Synchronize from within Awake must not wake the
        // behaviour again, and _waking holds OnEnable back until Awake has returned. If Awake
        // disables the behaviour, OnEnable is not run here.
        _awake = _waking = true;
        Run("Awake", &Behaviour::Awake);
        _waking = false;
    }
    if (!present()) StopAllCoroutines();
    const bool run = present() && _enabled && !_waking;
    // The new state is stored before the hook runs. If OnEnable calls SetEnabled(false), the inner
    // call finds _running true, delists the behaviour and runs OnDisable. For that the behaviour
    // must be enlisted before OnEnable, not after it.
    if (std::exchange(_running, run) == run) return;
    if (run) {
        if (telling && telling->current != this) telling->strayed = true;
        BehaviourLists::Current().Enlist(*this);
        Run("OnEnable", &Behaviour::OnEnable);
    } else {
        BehaviourLists::Current().Delist(*this);
        Run("OnDisable", &Behaviour::OnDisable);
    }
}

void Behaviour::LeaveHook(Hook hook) {
    if (_casts) _casts->Learn(1u << hook);
    DropHook(hook);
}

void Behaviour::LeaveMoveHook(std::uint32_t lack) const {
    if (_casts) _casts->Learn(lack);
}

bool Behaviour::HearsMoves(const ComponentEntry& entry) {
    constexpr std::uint32_t kDeaf = kNoBeforeMove | kNoAfterMove;
    return entry.As<Behaviour>() && (entry.learned() & kDeaf) != kDeaf;
}

std::uint8_t Behaviour::droppedHooks() const {
    // The cast cuts off the bits of the move hooks: learned bits of 0x302 leave 0x02, which is
    // kFixedUpdate alone.
    return _droppedHooks | static_cast<std::uint8_t>(_casts ? _casts->learned() : 0);
}

void Behaviour::DropHook(Hook hook) {
    _droppedHooks |= 1 << hook;
    BehaviourLists::Current().Remove(*this, hook);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (gameObject().activeInHierarchy() && !_ending)
        return RoutineScheduler::Current().Start(*this, std::move(routine));
    EngineLog::Error("a routine cannot be started on the inactive object " + name());
    return {};
}

void Behaviour::StopAllCoroutines() {
    for (RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

RoutineHandle Behaviour::Invoke(std::function<void()> action, float delay) {
    return InvokeRepeating(std::move(action), delay, 0);
}

RoutineHandle Behaviour::InvokeRepeating(std::function<void()> action, float delay, float interval) {
    return StartCoroutine(Repeat(std::move(action), delay, interval));
}

void Behaviour::Describe(Type<Behaviour>& type) {
    type.Extends<Component>()
        .Field("enabled", &Behaviour::_enabled, Stored)
        .Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled)
        .Property("isActiveAndEnabled", &Behaviour::isActiveAndEnabled)
        .Method("StopAllCoroutines", &Behaviour::StopAllCoroutines);
}

void RunGuiCallbacks() { BehaviourLists::Current().RunGui(); }

BehaviourLists& BehaviourLists::Current() { return PerRun<BehaviourLists>(); }

void BehaviourLists::Enlist(Behaviour& behaviour) {
    behaviour._droppedHooks = behaviour.droppedHooks();
    // Until its Start is due to run, a behaviour waits on the Start list alone. RunStarts then
    // drops that hook and calls this again to reach the other lists.
    if (!(behaviour._droppedHooks & 1 << Hook::kStart)) return Add(behaviour, Hook::kStart);
    for (const Hook hook : {Hook::kFixedUpdate, Hook::kUpdate, Hook::kLateUpdate, Hook::kGui}) Add(behaviour, hook);
}

void BehaviourLists::Delist(Behaviour& behaviour) {
    for (int hook = 0; hook < Hook::kHookCount; ++hook) Remove(behaviour, static_cast<Hook>(hook));
}

void BehaviourLists::Add(Behaviour& behaviour, Hook hook) {
    if (behaviour._listPositions[hook] != 0 || behaviour._droppedHooks & 1 << hook) return;
    List& list = _lists[hook];
    // Closing holes moves entries, so it must not happen under a walk, which goes by index. Here 6
    // holes in 10 places are closed and 5 are not, which keeps repeated enabling between walks
    // from growing the list without end.
    if (!list.walking && list.holes > list.behaviours.size() / 2) CloseHoles(hook);
    list.behaviours.push_back(&behaviour);
    behaviour._listPositions[hook] = static_cast<std::uint32_t>(list.behaviours.size());
}

void BehaviourLists::Remove(Behaviour& behaviour, Hook hook) {
    const std::uint32_t position = std::exchange(behaviour._listPositions[hook], 0);
    if (position == 0) return;
    _lists[hook].behaviours[position - 1] = nullptr;
    ++_lists[hook].holes;
}

void BehaviourLists::CloseHoles(Hook hook) {
    List& list = _lists[hook];
    if (std::exchange(list.holes, 0) == 0) return;
    std::erase(list.behaviours, nullptr);
    std::uint32_t position = 0;
    for (Behaviour* behaviour : list.behaviours) behaviour->_listPositions[hook] = ++position;
}

template <class Call>
void BehaviourLists::Walk(Hook hook, const char* name, Call call) {
    List& list = _lists[hook];
    list.walking = true;
    // The count is taken once, so what a hook adds to this list waits for the next walk. Places
    // are read by index because an addition may move the vector's storage.
    for (size_t i = 0, count = list.behaviours.size(); i < count; ++i) {
        PrefetchComponents(list.behaviours, i);
        if (Behaviour* behaviour = list.behaviours[i]) behaviour->Run(name, call);
    }
    list.walking = false;
    CloseHoles(hook);
}

void BehaviourLists::RunStarts() {
    while (!_lists[Hook::kStart].behaviours.empty()) {
        Walk(Hook::kStart, "Start", [this](Behaviour& behaviour) {
            // Dropped before Enlist, which would otherwise find Start still due and add nothing to
            // the other lists. Both come before Start, so a Start that disables the behaviour also
            // takes it off those lists, and one that throws leaves it on them.
            behaviour.DropHook(Hook::kStart);
            Enlist(behaviour);
            behaviour.Start();
        });
    }
}

void BehaviourLists::RunFixedUpdates() { Walk(Hook::kFixedUpdate, "FixedUpdate", &Behaviour::FixedUpdate); }
void BehaviourLists::RunUpdates() { Walk(Hook::kUpdate, "Update", &Behaviour::Update); }
void BehaviourLists::RunLateUpdates() { Walk(Hook::kLateUpdate, "LateUpdate", &Behaviour::LateUpdate); }
void BehaviourLists::RunGui() { Walk(Hook::kGui, "OnGUI", &Behaviour::OnGUI); }

template <class Call>
void BehaviourLists::NotifyAll(const char* name, Call call) {
    for (const Handle<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
        if (behaviour) behaviour->Run(name, call);
    }
}

void BehaviourLists::NotifyPause(bool paused) {
    NotifyAll("OnApplicationPause", [=](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void BehaviourLists::NotifyFocus(bool focused) {
    NotifyAll("OnApplicationFocus", [=](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void BehaviourLists::NotifyQuit() { NotifyAll("OnApplicationQuit", &Behaviour::OnApplicationQuit); }

}  // namespace kavrix
