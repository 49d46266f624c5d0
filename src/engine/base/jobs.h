// A few worker threads for what must stay off the frame: reading, hashing and decoding. They belong to the run, and
// are joined when it ends; jobs that have not been taken over by then are dropped.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace kavrix {

class Jobs {
public:
    using Work = std::function<void()>;
    // `error` is the text of the exception that ended the work, or "" when it completed.
    using Finish = std::function<void(const std::string& error)>;

    // Runs `work` on a worker, where it must not touch per-run state, and then `finish` in FramePhase::Loading.
    // Both are destroyed on the main thread.
    static void Run(Work work, Finish finish);

    // Counts background work that has a thread of its own as under way for as long as the token is kept.
    using BusyToken = std::shared_ptr<void>;
    [[nodiscard]] static BusyToken MarkBusy();

    // Blocks until all background work only waits to be taken over; false if that takes longer than `limit` of real
    // time. Called between frames, it keeps a virtual clock from running away from the workers.
    static bool WaitUntilIdle(std::chrono::milliseconds limit = std::chrono::seconds(30));
};

}  // namespace kavrix
