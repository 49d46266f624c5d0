/*
 * Reads the options, picks the registered cases whose names match the filter, and runs them in
 * order of name, each in a forked child. A child prints to the shared output itself and reports
 * back only by its exit status. The program exits with 0 if all passed, 1 if one did not, and 2
 * for a bad option or a filter without a match.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>

#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "support/bench.h"

namespace {

using namespace kavrix;

constexpr std::string_view kUsage = R"usage(Usage: kavrix-bench [--filter TEXT] [--list] [--times]
Prints each benchmark as "name: ratio (limit L)", our cost over the reference's, and exits 1 if a limit is missed.
  --filter TEXT  only the cases whose name contains TEXT
  --list         name the cases and run none
  --times        after each ratio, the median time that one run of each side takes
)usage";

int Refuse(const std::string& problem) {
    std::cerr << "kavrix-bench: " << problem << " (see --help)\n";
    return 2;
}

void Run(const bench::Case& benchmark, bench::Report& report) {
    try {
        benchmark.run(report);
    } catch (const std::exception& error) {
        report.Fail(benchmark.name, error.what());
    }
    // Reached after an exception too. Where fork failed, the next case follows in this same
    // process and must not meet this one's state.
    ResetRunState();
}

// Each case runs in a process of its own, forked from this one before any case has run, so that what one case leaves
// behind (a grown heap, the allocator's moved thresholds, warm or cold caches) cannot change the figures of the next.
bool RunApart(const bench::Case& benchmark, bool times) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::cout.flush();
    const pid_t child = fork();
    // Without a child the case still runs, but in this process.
    if (child < 0) {
        bench::Report report(times);
        Run(benchmark, report);
        return report.passed();
    }
    if (child == 0) {
        bench::Report report(times);
        Run(benchmark, report);
        // _exit flushes no C++ stream and runs no static destructors, so the output has to be
        // written out first.
        std::cout.flush();
        _exit(report.passed() ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal that interrupts the wait only means waiting again; another error counts as a
        // failed case.
        if (errno != EINTR) return false;
    }
    if (WIFSIGNALED(status)) std::cout << benchmark.name << ": ended by signal " << WTERMSIG(status) << '\n';
    // A child ended by a signal has no exit status, so it fails whatever it had printed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string filter;
    bool listOnly = false;
    bool times = false;
    for (int index = 1; index < argc; ++index) {
        const std::string flag = argv[index];
        if (flag == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (flag == "--list") {
            listOnly = true;
        } else if (flag == "--times") {
            times = true;
        } else if (flag != "--filter") {
            return Refuse("unknown option " + flag);
        } else if (++index < argc) {
            filter = argv[index];
        } else {
            return Refuse("--filter needs a text");
        }
    }

    // A copy, so that filtering and sorting leave the registry as it is.
    std::vector<const bench::Case*> cases = bench::Case::All();
    std::erase_if(cases, [&](const bench::Case* benchmark) { return !Contains(benchmark->name, filter); });
    if (cases.empty()) return Refuse("no case matches \"" + filter + "\"");
    std::ranges::sort(cases, {}, &bench::Case::name);

    bool passed = true;
    for (const bench::Case* benchmark : cases) {
        if (listOnly) {
            std::cout << benchmark->name << '\n';
        } else {
            // The case stands before the &&, so that it runs even when an earlier one has failed.
            passed = RunApart(*benchmark, times) && passed;
        }
    }
    return passed ? 0 : 1;
}
