#include "core/routines/vq_coroutine.h"

#include "core/routines/hand_over.h"
#include "core/vq_debug.h"

namespace kavrix {
namespace {

Routine Drive(VQCoroutine chain) {
    while (chain.MoveNext()) co_await chain.Current();
}

}  // namespace

Wait VQCoroutine::Nested(Routine routine) { return HandOver<Routine>::Give(std::move(routine)); }

bool VQCoroutine::MoveNext() {
    if (_ators.empty()) return false;
    _current = NextFrame();
    try {
        StepInnermost();
    } catch (const std::exception& error) {
        VQDebug::LogException(error);
        while (!_ators.empty()) _ators.pop_back();
    }
    return !_ators.empty();
}

void VQCoroutine::StepInnermost() {
    std::optional<Routine> nested = HandOver<Routine>::Step(_ators.back());
    if (_ators.back().done()) {
        _ators.pop_back();
    } else if (nested) {
        _ators.push_back(std::move(*nested));
    } else {
        _current = _ators.back().Current();
    }
}

void VQCoroutine::Reset() { throw std::logic_error("ExceptionCoroutine not supported Reset"); }

VQCoroutine::operator Routine() && { return Drive(std::move(*this)); }

}  // namespace kavrix
