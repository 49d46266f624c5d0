/*
 * Steps the started operations once a frame from a queue that exists per run and shares their
 * ownership, until each completes or throws.
 */
#include "engine/assets/async_operation.h"

#include <algorithm>
#include <vector>

#include "engine/base/engine_log.h"
#include "engine/base/frame_hook.h"
#include "engine/reflect/type.h"

namespace kavrix {

class AsyncOperation::Queue {
public:
    void Add(std::shared_ptr<AsyncOperation> operation) { _running.push_back(std::move(operation)); }

private:
    void Step() {
        // Goes over a copy, because a step may start another operation and so grow the list; the
        // newcomer has its first step in the next frame.
        for (const auto& operation : std::vector(_running)) operation->Advance();
        std::erase_if(_running, [](const auto& operation) { return operation->isDone(); });
    }

    std::vector<std::shared_ptr<AsyncOperation>> _running;
    FrameHook _hook{FramePhase::Loading, "AsyncOperation", [this] { Step(); }};
};

void AsyncOperation::Start(std::shared_ptr<AsyncOperation> operation) { PerRun<Queue>().Add(std::move(operation)); }

void AsyncOperation::Advance() {
    try {
        if (!Step()) return;
    } catch (const std::exception& error) {
        _error = error.what();
        EngineLog::Error(_error);
    }
    // Reached after a failure too, so OnEnded runs either way.
    _done = true;
    OnEnded();
}

// A lower value than before is ignored, so progress does not run backwards.
void AsyncOperation::ReportProgress(float progress) { _progress = std::max(_progress, progress); }

void AsyncOperation::Describe(Type<AsyncOperation>& type) {
    type.Property("isDone", &AsyncOperation::isDone)
        .Property("progress", &AsyncOperation::progress)
        .Property("error", &AsyncOperation::error);
}

}  // namespace kavrix
