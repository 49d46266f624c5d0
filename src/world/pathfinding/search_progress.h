// The steps and time of a search that is spread over several frames.
#pragma once

#include <string_view>

#include "world/pathfinding/search_front.h"

namespace kavrix {

class SearchProgress {
public:
    enum class Turn {
        Step,   // make one; it has been counted
        Pause,  // this call's budget is spent
        NoPath,
    };

    // The clock starts here. `giveUpMessage`, a literal, is logged if the search runs out of steps.
    explicit SearchProgress(std::string_view giveUpMessage);

    // A call may make one step fewer than `maxStep`.
    void BeginCall(int maxStep) { _budget = maxStep; }
    Turn NextTurn(const SearchFront& front);

    int steps() const { return _step; }
    // Real time; 0 for a search that never made a step.
    float Seconds() const;

private:
    std::string_view _giveUpMessage;
    double _startTime;
    int _step = 0;
    int _budget = 0;
};

}  // namespace kavrix
