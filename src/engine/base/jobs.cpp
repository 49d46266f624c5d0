/*
 * Runs work on a few threads and brings the outcome back into the frame. Add queues a job, a
 * worker performs it and moves it to `_finished`, and the Loading hook calls its `finish`.
 * `_mutex` guards both queues; BusyCount has its own lock and counts unfinished jobs together with
 * the tokens from MarkBusy. The threads start with the first job.
 */
#include "engine/base/jobs.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/engine_log.h"
#include "engine/base/frame_hook.h"
#include "engine/base/per_run.h"

namespace kavrix {
namespace {

constexpr unsigned kFewestWorkers = 2;
constexpr unsigned kMostWorkers = 4;

// Shared with the tokens, which may outlive the pool.
class BusyCount {
public:
    void Add(int change) {
        std::scoped_lock lock(_mutex);
        _count += change;
        if (_count == 0) _idle.notify_all();
    }

    bool WaitForZero(std::chrono::milliseconds limit) {
        std::unique_lock lock(_mutex);
        return _idle.wait_for(lock, limit, [this] { return _count == 0; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _idle;
    int _count = 0;
};

struct Job {
    Jobs::Work work;
    Jobs::Finish finish;
    std::string error;
};

class WorkerPool {
public:
    void Add(std::unique_ptr<Job> job) {
        if (_workers.empty()) StartWorkers();
        // Counted before it is queued, so that a quick worker cannot subtract the job before it
        // was added.
        _busy->Add(1);
        std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(job));
        _wake.notify_one();
    }

    const std::shared_ptr<BusyCount>& busy() const { return _busy; }

private:
    void StartWorkers() {
        // hardware_concurrency may answer 0 when it does not know, which the clamp turns into 2
        // workers; 16 threads give 8, cut to 4.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, kFewestWorkers, kMostWorkers);
        while (_workers.size() < count) _workers.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    void Serve(std::stop_token stop) {
        std::unique_lock lock(_mutex);
        // The wait also answers true when a stop is requested while jobs are queued, so the second
        // test keeps those from being started.
        while (_wake.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
            auto job = std::move(_waiting.front());
            _waiting.pop_front();
            lock.unlock();
            Perform(*job);
            lock.lock();
            // The job is handed over before the count falls, so whoever sees zero finds the
            // results ready to be taken over.
            _finished.push_back(std::move(job));
            _busy->Add(-1);
        }
    }

    static void Perform(Job& job) {
        try {
            job.work();
        } catch (const std::exception& error) {
            // An empty text would read as success, so it is replaced.
            job.error = *error.what() ? error.what() : "Unknown error";
        }
    }

    void TakeOver() {
        std::vector<std::unique_ptr<Job>> finished;
        {
            std::scoped_lock lock(_mutex);
            // Swapping under the lock and calling back outside it lets `finish` queue new jobs
            // without a deadlock.
            finished.swap(_finished);
        }
        for (const auto& job : finished) Guarded("Jobs", [&] { job->finish(job->error); });
    }

    std::shared_ptr<BusyCount> _busy = std::make_shared<BusyCount>();
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::unique_ptr<Job>> _waiting;
    std::vector<std::unique_ptr<Job>> _finished;
    FrameHook _hook{FramePhase::Loading, "Jobs", [this] { TakeOver(); }};
    std::vector<std::jthread> _workers;  // last, so that they are joined before anything they use ends
};

}  // namespace

void Jobs::Run(Work work, Finish finish) {
    PerRun<WorkerPool>().Add(std::make_unique<Job>(Job{std::move(work), std::move(finish)}));
}

Jobs::BusyToken Jobs::MarkBusy() {
    auto busy = PerRun<WorkerPool>().busy();
    busy->Add(1);
    // The deleter holds its own reference to the count, so a token may be released after the pool
    // has gone.
    return {busy.get(), [busy](void*) { busy->Add(-1); }};
}

bool Jobs::WaitUntilIdle(std::chrono::milliseconds limit) {
    auto* pool = FindPerRun<WorkerPool>();
    return !pool || pool->busy()->WaitForZero(limit);
}

}  // namespace kavrix
