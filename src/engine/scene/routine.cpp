/*
 * Steps nested coroutines from the inside out: an awaited routine moves first, and its awaiter
 * resumes once it has ended or thrown.
 */
#include "engine/scene/routine.h"

namespace kavrix {

bool Routine::MoveNext() {
    if (done()) return false;
    promise_type& promise = _frame.promise();
    try {
        if (promise.inner.MoveNext()) return true;
    } catch (...) {
        promise.error = std::current_exception();  // for the co_await that started the inner routine
    }
    _frame.resume();
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return !_frame.done();
}

Wait Routine::Current() const {
    if (done()) return {};
    const promise_type& promise = _frame.promise();
    return promise.inner.done() ? promise.wait : promise.inner.Current();
}

void Routine::promise_type::Inner::await_resume() const {
    // Frees the finished inner frame before the awaiting code goes on or receives the stored
    // exception.
    outer.inner = {};
    if (outer.error) std::rethrow_exception(std::exchange(outer.error, nullptr));
}

}  // namespace kavrix
