/*
 * Drives an operation by polling: IsDone calls MoveNext, which ticks it, and an exception from
 * either hook ends it through Done.
 */
#include "core/async/async_op_base.h"

#include "core/type_name.h"
#include "engine/base/frame_time.h"

namespace kavrix::Async {

// A null operation counts as done. The parameter is a copy, so the routine shares ownership while
// it waits.
Routine UntilDone(std::shared_ptr<IAsyncOpYieldable> operation) {
    while (operation && !operation->IsDone()) co_await NextFrame();
}

AsyncOpBase::AsyncOpBase(std::uint64_t id, float timeout)
    : _id(id),
      _hasDeadline(timeout > 0),
      _deadline(Time::realtimeSinceStartup() + timeout),
      _lastTickTime(Time::preciseTime()) {}

void AsyncOpBase::Execute(std::span<const Value> args) {
    if (_done || _executed) return;
    Attempt([&] { OnExecute(args); });
    // Set after a failed start too, so OnExecute runs at most once per operation.
    _executed = true;
}

bool AsyncOpBase::MoveNext() {
    const double now = Time::preciseTime();
    // The time is stored before OnTick runs, so a hook that asks IsDone does not tick itself
    // again.
    if (!_done && std::exchange(_lastTickTime, now) != now) Attempt([this] { OnTick(); });
    return !_done;
}

void AsyncOpBase::Done(std::optional<AsyncOpException> error) {
    if (!std::exchange(_done, true)) _error = std::move(error);
}

std::string AsyncOpBase::ToString() const { return SimpleTypeName(typeid(*this)); }

void AsyncOpBase::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Done(AsyncOpException(AsyncOpExceptionNo::EXECUTE_OP_ERROR, {error.what()}));
    }
}

}  // namespace kavrix::Async
