/*
 * Decides before each step whether a search goes on, waits for the next call or ends.
 */
#include "world/pathfinding/search_progress.h"

#include "core/vq_debug.h"
#include "engine/base/clock.h"

namespace kavrix {

namespace {

constexpr int kMostSteps = 1'000'000;

}  // namespace

SearchProgress::SearchProgress(std::string_view giveUpMessage)
    : _giveUpMessage(giveUpMessage), _startTime(Clock::Current().Seconds()) {}

SearchProgress::Turn SearchProgress::NextTurn(const SearchFront& front) {
    if (front.IsExhausted()) return Turn::NoPath;
    // A budget of 5 allows four steps, then stays at 1 and pauses until BeginCall sets it again.
    if (_budget <= 1) return Turn::Pause;
    --_budget;
    if (++_step <= kMostSteps) return Turn::Step;
    VQDebug::LogError(_giveUpMessage);
    return Turn::NoPath;
}

float SearchProgress::Seconds() const {
    return _step == 0 ? 0 : static_cast<float>(Clock::Current().Seconds() - _startTime);
}

}  // namespace kavrix
