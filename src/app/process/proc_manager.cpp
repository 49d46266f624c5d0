/*
 * Moves the game from one process to another. Requests only fill the single pending slot;
 * ApplyPendingChange empties it, leaving the current process and then entering a new one or
 * resuming a suspended one. Each level has its own cache of reusable processes, which a push sets
 * aside and a pop brings back. The _changing flag keeps hooks from starting a second change inside
 * the first.
 */
#include "app/process/proc_manager.h"

#include "app/process/proc_factory.h"
#include "engine/base/scope_exit.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Two processes that switch to each other at once on entry must not hold the frame for ever.
constexpr int kMostChangesInARow = 16;

struct GameManager {
    std::shared_ptr<GameProcMgr> s_instance;
};

}  // namespace

void CProcManager::SwitchProc(EProcID id, ArgList args, bool imm) {
    // A switch to the process already running is ignored and leaves an earlier request in place;
    // PushProc has no such check.
    if (id == EProcID::None || id == eCurProcID()) return;
    _pending = {EStyle::SwitchProc, id, std::move(args), imm};
    // During a change this call returns at once, and the loop already running there picks the
    // request up.
    if (imm) ApplyPendingChange();
}

void CProcManager::PushProc(EProcID id, ArgList args) {
    if (id != EProcID::None) _pending = {EStyle::PushProc, id, std::move(args)};
}

void CProcManager::PopProc(ArgList args) {
    if (!_stackProcs.empty()) _pending = {EStyle::PopProc, EProcID::None, std::move(args)};
}

void CProcManager::Update(float dTime) {
    // Keeps the manager alive for the whole step, since a process may drop its last owner, for
    // instance through ReleaseInstance.
    const Ref pin(this);
    ApplyPendingChange();
    if (const auto proc = curProc()) proc->Update(dTime);
    // Applies what the process has just asked for, so a switch requested in its update happens in
    // the same call.
    ApplyPendingChange();
}

void CProcManager::UpdateRender(float dTime) {
    const Ref pin(this);
    ApplyPendingChange();
    if (const auto proc = curProc()) proc->UpdateRender(dTime);
    ApplyPendingChange();
}

void CProcManager::FixedUpdate() {
    if (const auto proc = curProc()) proc->FixedUpdate();
}

void CProcManager::LateUpdate() {
    if (const auto proc = curProc()) proc->LateUpdate();
}

void CProcManager::OnGUI() {
    if (const auto proc = curProc()) proc->OnGUI();
}

void CProcManager::OnApplicationQuit() {
    const Ref pin(this);
    // A cached current process is also in _cachedProcs, so it is left to the loop below and is not
    // told twice.
    if (const auto proc = curProc(); proc && !proc->bCached()) proc->OnApplicationQuit();
    // Walks a copy, so that a hook which alters the cache cannot upset the loop.
    for (const auto& [id, proc] : ProcCache(_cachedProcs)) proc->OnApplicationQuit();
}

void CProcManager::ApplyPendingChange() {
    if (_changing || _pending._eChangeStyle == EStyle::None) return;
    const Ref pin(this);
    _changing = true;
    // Runs on an exception too, so the manager is never stuck in a change. It also discards a
    // request that a hook made without asking for it to be immediate.
    const ScopeExit done([this] {
        _changing = false;
        _pending = {};
    });
    // The count goes up after each change and the loop ends when it reaches 16, so at most 16
    // changes run in one call and a further request is dropped.
    int changes = 0;
    do {
        // The slot is emptied before the change runs, so whatever it holds afterwards was asked
        // for by a hook.
        SetCurProcID(std::exchange(_pending, {}));
    } while (_pending.immediate && ++changes < kMostChangesInARow);
}

void CProcManager::SetCurProcID(const Change& change) {
    LeaveCurrent(change._eChangeStyle == EStyle::PushProc);
    if (change._eChangeStyle == EStyle::PopProc) return ResumeSuspended(change._changeProcArgs);
    EnterNew(change._eChangeProcID, change._changeProcArgs);
}

void CProcManager::LeaveCurrent(bool suspend) {
    const auto proc = curProc();
    // With no current process a push suspends nothing: no level is added and the cache stays in
    // use.
    if (!proc) return;
    proc->Leave();
    if (suspend) {
        // The whole cache goes onto the stack with the process, so the new level starts with an
        // empty one. The process has been left but not destroyed.
        _stackProcs.push_back({std::exchange(_cachedProcs, {}), proc});
    } else if (!proc->bCached()) {
        // A cached process is spared here and lives on in _cachedProcs until its level is torn
        // down.
        proc->Destroy();
    }
    _curProc = nullptr;
}

void CProcManager::EnterNew(EProcID id, const ArgList& args) {
    const auto cached = _cachedProcs.find(id);
    const auto proc = cached != _cachedProcs.end() ? cached->second : ProcFactory::CreateProc(id);
    if (!proc) return;
    if (proc->bCached()) _cachedProcs[id] = proc;
    // Set before Enter so that eCurProcID already names this process inside its hook; a refusal
    // takes it back and leaves no current process.
    _curProc = proc;
    if (!proc->Enter(*this, args)) _curProc = nullptr;
}

void CProcManager::ResumeSuspended(const ArgList& args) {
    // The level being given up loses its cached processes before the suspended level's cache takes
    // their place.
    DestroyAll(_cachedProcs);
    if (_stackProcs.empty()) return;  // the manager was destroyed after the request
    _cachedProcs = std::move(_stackProcs.back()._cachedProcs);
    _curProc = std::move(_stackProcs.back()._curProc);
    _stackProcs.pop_back();
    curProc()->Enter(*this, args);
}

void CProcManager::DestroyAll(ProcCache& cache) {
    // The map is taken out first, so hooks see an empty cache and cannot change the one being
    // walked.
    for (const auto& [id, proc] : std::exchange(cache, {})) proc->Destroy();
}

void CProcManager::Destroy() {
    if (_changing) throw std::logic_error("a process manager cannot be destroyed in the middle of a change");
    const Ref pin(this);
    // Holds back any change that a hook asks for while the levels are being torn down.
    _changing = true;
    const ScopeExit done([this] { _changing = false; });
    LeaveCurrent(false);
    DestroyAll(_cachedProcs);
    while (!_stackProcs.empty()) {
        // The level leaves the stack before its hooks run, so they never see a level that is half
        // destroyed.
        StackProc level = std::move(_stackProcs.back());
        _stackProcs.pop_back();
        // A cached process is also in its level's cache, and the next line destroys it there;
        // without this test it would be destroyed twice.
        if (!level._curProc->bCached()) level._curProc->Destroy();
        DestroyAll(level._cachedProcs);
    }
    V_Destroy();
}

void CProcManager::Describe(Type<CProcManager>& type) {
    using T = CProcManager;
    type.Method("Start", &T::Start).Defaults(nullptr);
    type.Method("PushProc", &T::PushProc).Defaults(nullptr);
    type.Method("PopProc", &T::PopProc).Defaults(nullptr);
    type.Constructor<>()
        .Method("Destroy", &T::Destroy)
        .Method("OnApplicationQuit", &T::OnApplicationQuit)
        .Method("SwitchProc", Overload<EProcID, ArgList, bool>(&T::SwitchProc))
        .Method("SwitchProc", Overload<EProcID, bool>(&T::SwitchProc))
        .Method("Update", &T::Update)
        .Method("FixedUpdate", &T::FixedUpdate)
        .Method("LateUpdate", &T::LateUpdate)
        .Method("OnGUI", &T::OnGUI)
        .Method("UpdateRender", &T::UpdateRender)
        .Property("eCurProcID", &T::eCurProcID)
        .Property("curProc", &T::curProc);
}

std::shared_ptr<GameProcMgr> GameProcMgr::Instance() { return PerRun<GameManager>().s_instance; }

void GameProcMgr::CreateInstance() {
    auto& instance = PerRun<GameManager>().s_instance;
    if (instance) return;
    // Stored before Start, so that Instance already answers while Start runs.
    instance = std::make_shared<GameProcMgr>();
    instance->Start();
}

void GameProcMgr::ReleaseInstance() {
    // If Destroy throws because a change is under way, the next line is not reached and the
    // instance stays.
    if (const auto instance = Instance()) instance->Destroy();
    PerRun<GameManager>().s_instance = nullptr;
}

void GameProcMgr::Describe(Type<GameProcMgr>& type) {
    type.Extends<CProcManager>()
        .StaticProperty("Instance", &Instance)
        .Static("CreateInstance", &CreateInstance)
        .Static("ReleaseInstance", &ReleaseInstance);
}

}  // namespace kavrix
