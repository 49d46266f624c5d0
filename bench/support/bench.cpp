/*
 * Times two pieces of work against each other and judges the result by a limit. Report::Ratio runs
 * the sides in paired rounds, each batch through a Google Benchmark run of its own, and hands the
 * median ratio to Figure, which prints it and remembers a miss. Cases add themselves to one shared
 * list as they are constructed, from which the program picks what to run.
 */
#include "support/bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iostream>

#include "engine/base/format.h"

namespace kavrix::bench {
namespace {

constexpr double kBatchSeconds = 0.01;

class LastRun : public benchmark::BenchmarkReporter {
public:
    // Returning false would make the library give up before the first batch.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        // The accumulated time covers all iterations, in seconds: 0.01 s over 2,000 iterations
        // gives 5 µs a call.
        secondsPerCall = runs.front().real_accumulated_time / static_cast<double>(runs.front().iterations);
    }

    double secondsPerCall = 0;
};

// Google Benchmark repeats the work until the batch is long enough to be timed.
double SecondsPerCall(const Work& work, const Work& before) {
    std::exception_ptr failure;
    const auto batch = [&](benchmark::State& state) {
        try {
            // The library may call this function several times with growing iteration counts. The
            // timer starts with the loop below, so this stays out of the reading.
            if (before) before();
            for (auto _ : state) work();
        } catch (...) {
            // Kept until the library has finished, and thrown again only after the registration is
            // cleared.
            failure = std::current_exception();
            state.SkipWithError("the work threw");
        }
    };
    benchmark::RegisterBenchmark("batch", batch)->MinTime(kBatchSeconds)->UseRealTime();
    LastRun reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Without this the next call would run this batch again beside its own.
    benchmark::ClearRegisteredBenchmarks();
    if (failure) std::rethrow_exception(failure);
    return reporter.secondsPerCall;
}

double Median(std::vector<double>& values) {
    std::ranges::sort(values);
    // With 21 values this is the eleventh smallest; with an even number, the upper of the middle
    // two. The list must not be empty, which Ratio ensures by running at least one round.
    return values[values.size() / 2];
}

}  // namespace

void Report::Ratio(std::string_view name, double limit, const Work& ours, const Work& reference,
                   const RatioOptions& options) {
    // Neighbouring batches meet the same load on the machine, taking turns to go first cancels a drift, and the
    // median drops the rounds that were disturbed all the same.
    std::vector<double> ratios, oursSeconds, referenceSeconds;
    for (int round = 0; round < std::max(options.rounds, 1); ++round) {
        const bool oursFirst = round % 2 == 0;
        // Even rounds time our side here, odd rounds after the reference.
        const double early = oursFirst ? SecondsPerCall(ours, options.beforeOurs) : 0;
        referenceSeconds.push_back(SecondsPerCall(reference, options.beforeReference));
        oursSeconds.push_back(oursFirst ? early : SecondsPerCall(ours, options.beforeOurs));
        ratios.push_back(oursSeconds.back() / referenceSeconds.back());
    }
    Figure(name, Median(ratios), limit);
    if (_times) {
        std::cout << Format("  ours {0:0.###} µs, reference {1:0.###} µs a run", Median(oursSeconds) * 1e6,
                            Median(referenceSeconds) * 1e6)
                  << std::endl;
    }
}

void Report::Figure(std::string_view name, double value, std::optional<double> limit, std::string_view unit) {
    const std::string suffix = unit.empty() ? "" : Format(" {0}", unit);
    // A value equal to the limit keeps it, and a NaN misses it, since it compares false.
    const bool kept = !limit || value <= *limit;
    std::cout << Format("{0}: {1:0.###}{2}", name, value, suffix);
    if (limit) std::cout << Format(" (limit {0:0.###}{1})", *limit, suffix);
    std::cout << (kept ? "" : " MISSED") << std::endl;
    _passed &= kept;
}

void Report::Fail(std::string_view name, std::string_view reason) {
    std::cout << name << ": FAILED: " << reason << std::endl;
    _passed = false;
}

Case::Case(std::string name, std::function<void(Report&)> run) : name(std::move(name)), run(std::move(run)) {
    All().push_back(this);
}

std::vector<const Case*>& Case::All() {
    // Built on the first call, so that cases in other files can register whatever order their
    // constructors run in.
    static std::vector<const Case*> cases;
    return cases;
}

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace kavrix::bench
