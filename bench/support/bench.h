// How a file in bench/ declares what is measured. Speed is always a ratio to a reference that is timed in the same
// run, so that a limit means the same on every machine.
//
//     const bench::Case kSearch("map/search", [](bench::Report& report) {
//         const Map map = MakeMap();
//         report.Ratio("tile search", 0.33, [&] { bench::Keep(Search(map)); }, [&] { bench::Keep(PlainSearch(map)); });
//         report.Figure("allocations of a warm search", bench::CountAllocations([&] { Search(map); }), 1);
//     });
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrix::bench {

using Work = std::function<void()>;

// Makes the optimiser believe that the value is used.
template <class T>
void Keep(const T& value) {
    asm volatile("" : : "r"(&value) : "memory");
}

struct RatioOptions {
    // Each round times both sides, one after the other. Lower it for work that takes seconds.
    int rounds = 21;
    // Untimed, before every timed batch of that side: for a switch of scene, or to empty a cache. Work that takes
    // longer than 10 ms is a batch of its own.
    Work beforeOurs;
    Work beforeReference;
};

// Prints the results of the cases and remembers whether every limit was kept.
class Report {
public:
    // With `times`, each ratio is followed by the median time that one run of each side takes, so that a ratio that
    // moves shows which side moved without a build that prints more, whose own code could move it.
    explicit Report(bool times = false) : _times(times) {}

    // Our cost over the reference's, in elapsed time: the median of the rounds. Each side is called as often as a
    // steady reading needs; work of less than a microsecond should loop inside, so that the call does not count.
    void Ratio(std::string_view name, double limit, const Work& ours, const Work& reference,
               const RatioOptions& options = {});
    // A count or size, or a ratio that the case has measured itself. Without a limit it is only printed.
    void Figure(std::string_view name, double value, std::optional<double> limit = {}, std::string_view unit = {});
    // Fails the run: the work did not do what the case is about.
    void Fail(std::string_view name, std::string_view reason);

    bool passed() const { return _passed; }

private:
    bool _times;
    bool _passed = true;
};

// A group of measurements with their set-up; define one at namespace scope. An exception fails it, and the run's
// state ends after it.
struct Case {
    Case(std::string name, std::function<void(Report&)> run);

    static std::vector<const Case*>& All();

    std::string name;
    std::function<void(Report&)> run;
};

// The calls of operator new that `work` makes on this thread. Lua's heap and malloc are not seen.
std::size_t CountAllocations(const Work& work);

double ResidentMegabytes();
// The most that was resident since the process began, or since the last PeakGrowthMegabytes began.
double PeakResidentMegabytes();
// How far resident memory rose, at its highest, while `work` ran.
double PeakGrowthMegabytes(const Work& work);
// The processor time of all the threads of the process.
double ProcessorSeconds();

}  // namespace kavrix::bench
