#include "engine/base/per_run.h"

#include <vector>

namespace kavrix {
namespace {

std::vector<void (*)()>& Endings() {
    static std::vector<void (*)()> endings;
    return endings;
}

}  // namespace

void detail::AtEndOfRun(void (*end)()) { Endings().push_back(end); }

void ResetRunState() {
    // A destructor may make another instance; that one is ended next.
    while (!Endings().empty()) {
        const auto end = Endings().back();
        Endings().pop_back();
        end();
    }
}

}  // namespace kavrix
