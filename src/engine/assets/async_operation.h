// Something that the engine finishes in a later frame, in FramePhase::Loading. Whoever started it polls it; it runs to
// its end even when nobody keeps it.
#pragma once

#include <memory>
#include <string>

#include "engine/reflect/object.h"

namespace kavrix {

class AsyncOperation : public Object {
public:
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.f : _progress; }
    // Why it failed or was given up; "" otherwise.
    const std::string& error() const { return _error; }

    // Steps the operation once a frame from now on, after those that were started before it.
    static void Start(std::shared_ptr<AsyncOperation> operation);

    static void Describe(Type<AsyncOperation>& type);

protected:
    // Answers whether the work is complete. An exception ends the operation as failed, and is logged.
    virtual bool Step() = 0;
    // Lets go of what only the work needed.
    virtual void OnEnded() {}

    void ReportProgress(float progress);
    // For an end that the program itself asked for, and that is therefore not logged.
    void ReportGivenUp(std::string reason) { _error = std::move(reason); }

private:
    class Queue;

    void Advance();

    bool _done = false;
    float _progress = 0;
    std::string _error;
};

}  // namespace kavrix
