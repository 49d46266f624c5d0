// Long work that advances a little in each frame and never throws at its users: a failure becomes its `Error`.
// It is shared by whoever waits for it and by the AsyncOpManager that made it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "core/async/async_op_exception.h"
#include "engine/reflect/value.h"
#include "engine/scene/routine.h"

namespace kavrix::Async {

struct AsyncOpDefine {
    static constexpr float WITHOUT_TIMEOUT = 0;
    static constexpr float DEFAULT_TIMEOUT = 120;
    static constexpr std::size_t MAX_MANAGED_COUNT = 1024;
};

class IAsyncOpYieldable {
public:
    virtual ~IAsyncOpYieldable() = default;

    // Asking may advance the work.
    virtual bool IsDone() = 0;
    // Null while it runs and after a success.
    virtual const ExceptionBase* Error() const = 0;
};

// `co_await UntilDone(operation)` waits for it.
Routine UntilDone(std::shared_ptr<IAsyncOpYieldable> operation);

class AsyncOpBase : public IAsyncOpYieldable {
public:
    // `timeout` is in real seconds.
    AsyncOpBase(std::uint64_t id, float timeout);

    std::uint64_t Id() const { return _id; }
    bool HasDeadline() const { return _hasDeadline; }
    float Deadline() const { return _deadline; }
    bool IsExecuted() const { return _executed; }

    // Starts the work, unless it has started or ended already.
    void Execute(std::span<const Value> args = {});
    // Ticks, at most once in a frame and not in the frame of creation. Answers whether the work goes on.
    bool MoveNext();
    // The first outcome stands; no error means success.
    void Done(std::optional<AsyncOpException> error = {});

    bool IsDone() override { return !MoveNext(); }
    const ExceptionBase* Error() const override { return _error ? &*_error : nullptr; }
    const std::optional<AsyncOpException>& InternalError() const { return _error; }
    virtual std::string ToString() const;

protected:
    virtual void OnExecute([[maybe_unused]] std::span<const Value> args) {}
    virtual void OnTick() {}

private:
    void Attempt(const std::function<void()>& step);

    std::uint64_t _id;
    bool _hasDeadline;
    float _deadline;
    double _lastTickTime;
    bool _executed = false;
    bool _done = false;
    std::optional<AsyncOpException> _error;
};

}  // namespace kavrix::Async
