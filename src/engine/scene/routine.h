// Work that spans frames, written as a C++20 coroutine:
//
//     Routine Blink(Handle<GameObject> lamp) {   // parameters by value; never a capturing lambda
//         while (!Ready()) co_await NextFrame();
//         co_await WaitForSeconds(0.5f);
//         co_await FadeOut(lamp);                // another Routine, run in place; its exception arrives here
//     }
//
// Start it with Behaviour::StartCoroutine, or step it by hand with MoveNext. Build the arguments of an awaited routine
// in statements of their own: GCC 12 destroys a braced or lambda temporary twice when it stands inside a co_await.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace kavrix {

struct Wait {
    enum class For { Frame, Seconds, RealSeconds, EndOfFrame, FixedStep };
    For what = For::Frame;
    float seconds = 0;
};

constexpr Wait NextFrame() { return {}; }
constexpr Wait WaitForSeconds(float seconds) { return {Wait::For::Seconds, seconds}; }
constexpr Wait WaitForSecondsRealtime(float seconds) { return {Wait::For::RealSeconds, seconds}; }
constexpr Wait WaitForEndOfFrame() { return {Wait::For::EndOfFrame}; }
constexpr Wait WaitForFixedUpdate() { return {Wait::For::FixedStep}; }

class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept { return std::swap(_frame, other._frame), *this; }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    // Runs to the next wait; false when the routine has ended instead. Throws what the routine throws.
    bool MoveNext();
    // What the last step stopped to wait for.
    Wait Current() const;
    bool done() const { return !_frame || _frame.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct Routine::promise_type {
    struct Inner {
        bool await_ready() const { return !outer.inner.MoveNext(); }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;
        promise_type& outer;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) { return wait = next, std::suspend_always(); }
    Inner await_transform(Routine&& routine) { return inner = std::move(routine), Inner{*this}; }

    Wait wait;
    Routine inner;
    std::exception_ptr error;
};

// A routine that was started on a behaviour. Dropping the handle does not stop it.
class RoutineHandle {
public:
    struct State;

    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<State> state) : _state(std::move(state)) {}

    bool running() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<State> _state;
};

}  // namespace kavrix
