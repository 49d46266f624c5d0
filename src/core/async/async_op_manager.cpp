/*
 * Gives operations their ids, holds them in a pool and sweeps that pool from a coroutine started
 * in Awake. A sweep ticks each operation, fails the overdue, announces failures and drops whatever
 * has ended.
 */
#include "core/async/async_op_manager.h"

#include "core/game_runtime.h"
#include "core/log.h"
#include "core/time/date_time.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/reflect/type.h"

namespace kavrix::Async {
namespace {

constexpr float kRefreshInterval = 0.1f;

// An id is the epoch second above a number that counts within that second.
constexpr std::uint64_t kUnmanagedId = 0;
// Twelve bits allow 4096 ids per second: second 1000 with count 5 gives 1000 * 4096 + 5 = 4096005.
constexpr int kIdShiftBits = 12;
constexpr std::uint32_t kIdShiftMask = (1 << kIdShiftBits) - 1;

}  // namespace

void AsyncOpManager::Awake() { StartCoroutine(SweepForever()); }

void AsyncOpManager::OnDestroy() {
    if (!GameRuntime::IsShuttingDown()) _managedPool.clear();
}

std::uint64_t AsyncOpManager::GenerateId() {
    const auto second = TruncateToInt<std::uint32_t>(EpochTime::Current());
    // The count has reached 4095, so this second has no id left and Manage fails the operation.
    if (second == _lastEpochTime && _lastEpochTimeSeq == kIdShiftMask) return kUnmanagedId;
    _lastEpochTimeSeq = second == _lastEpochTime ? _lastEpochTimeSeq + 1 : 0;
    _lastEpochTime = second;
    return std::uint64_t{second} << kIdShiftBits | _lastEpochTimeSeq;
}

void AsyncOpManager::Manage(const std::shared_ptr<AsyncOpBase>& operation) {
    // An id comes a second time when the device's clock has been set back.
    if (operation->Id() == kUnmanagedId || HasManagedAsyncOp(operation->Id())) {
        // An operation refused here never enters the pool, so no sweep announces it; its creator
        // has to look at Error.
        operation->Done(AsyncOpException(AsyncOpExceptionNo::GENERATE_ID_ERROR));
    } else if (_managedPool.size() >= AsyncOpDefine::MAX_MANAGED_COUNT) {
        operation->Done(AsyncOpException(AsyncOpExceptionNo::TOO_MANY_OPS));
    } else {
        _managedPool.emplace(operation->Id(), operation);
    }
}

Routine AsyncOpManager::SweepForever() {
    while (true) {
        Sweep();
        co_await WaitForSeconds(kRefreshInterval);
    }
}

void AsyncOpManager::Sweep() {
    // Hooks and listeners may create operations during the sweep. The copy keeps the loop
    // independent of the pool and the operations alive; new ones wait for the next sweep.
    const auto snapshot = _managedPool;
    for (const auto& [id, operation] : snapshot) {
        // The tick comes before the deadline check, so work that completes in this tick succeeds
        // even when it is late.
        if (operation->MoveNext()) {
            if (!operation->HasDeadline() || Time::realtimeSinceStartup() <= operation->Deadline()) continue;
            operation->Done(AsyncOpException(AsyncOpExceptionNo::OP_TIMEOUT));
        }
        if (operation->Error()) Announce(*operation);
        // Erased after the announcement, so a listener can still find the operation by its id.
        _managedPool.erase(id);
    }
}

void AsyncOpManager::Announce(const AsyncOpBase& failed) {
    const AsyncOpException& error = *failed.InternalError();
    AsyncOpEvent event;
    event.EventArgs = AsyncOpErrorCapturedEventArgs{failed.Id(), error};
    Guarded("AsyncOpManager listener", [&] { _event.Dispatch(AsyncOpEventType::ERROR_CAPTURED, &event); });
    NexorUtil::Log::Error("An async ({2}) operation ({0}) error captured: {1}", failed.Id(), error, failed);
}

void AsyncOpManager::Describe(Type<AsyncOpManager>& type) { type.Extends<Behaviour>().NativeOnly(); }

}  // namespace kavrix::Async
