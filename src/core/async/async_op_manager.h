// Makes asynchronous operations and watches over them: it ticks them, fails those that pass their deadline, and
// announces each failure once.
#pragma once

#include <any>
#include <map>

#include "core/async/async_op_base.h"
#include "core/async/event_dispatcher.h"
#include "core/singleton_base.h"

namespace kavrix::Async {

struct AsyncOpEventType {
    static constexpr int ERROR_CAPTURED = 1;
};

struct AsyncOpErrorCapturedEventArgs {
    std::uint64_t Id;
    AsyncOpException Error;
};

struct AsyncOpEvent : EventBase {
    std::string FullName() const override { return "Game.Core.Event.AsyncOpEvent"; }

    std::any EventArgs;
};

class AsyncOpManager : public SingletonBase<AsyncOpManager> {
public:
    // The caller then executes it. When there is no room or no id for it, it has failed already and is not watched.
    template <std::derived_from<AsyncOpBase> T>
    std::shared_ptr<T> CreateManagedAsyncOp(float timeout = AsyncOpDefine::DEFAULT_TIMEOUT) {
        auto operation = std::make_shared<T>(GenerateId(), timeout);
        Manage(operation);
        return operation;
    }

    bool HasManagedAsyncOp(std::uint64_t id) const { return _managedPool.contains(id); }

    // Null for an operation of another class; throws for an unknown id.
    template <class T>
    std::shared_ptr<T> GetManagedAsyncOp(std::uint64_t id) const {
        return std::dynamic_pointer_cast<T>(_managedPool.at(id));
    }
    template <class T>
    std::shared_ptr<T> TryGetManagedAsyncOp(std::uint64_t id) const {
        return HasManagedAsyncOp(id) ? GetManagedAsyncOp<T>(id) : nullptr;
    }

    EventDispatcher<AsyncOpEvent>& Event() { return _event; }

    static void Describe(Type<AsyncOpManager>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::uint64_t GenerateId();
    void Manage(const std::shared_ptr<AsyncOpBase>& operation);
    Routine SweepForever();
    void Sweep();
    void Announce(const AsyncOpBase& failed);

    std::map<std::uint64_t, std::shared_ptr<AsyncOpBase>> _managedPool;
    std::uint32_t _lastEpochTime = 0;
    std::uint32_t _lastEpochTimeSeq = 0;
    EventDispatcher<AsyncOpEvent> _event;
};

}  // namespace kavrix::Async
