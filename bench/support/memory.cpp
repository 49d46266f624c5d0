// The memory readings of bench.h. Replacing operator new here affects the benchmark program only.
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <new>

#include "support/bench.h"

namespace {

constinit thread_local std::size_t allocations = 0;

void* Counted(void* block) {
    if (!block) throw std::bad_alloc();
    ++allocations;
    return block;
}

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("The system does not report resident memory");
}

}  // namespace

// The array and non-throwing forms of the standard library call these.
void* operator new(std::size_t size) { return Counted(std::malloc(std::max<std::size_t>(size, 1))); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(memalign(static_cast<std::size_t>(alignment), std::max<std::size_t>(size, 1)));
}

// Not inlined, since GCC would then take the free() for a mismatch with operator new.
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
[[gnu::noinline]] void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
    operator delete(block, alignment);
}

namespace kavrix::bench {

std::size_t CountAllocations(const Work& work) {
    const std::size_t before = allocations;
    work();
    return allocations - before;
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

double PeakGrowthMegabytes(const Work& work) {
    // Free memory that the allocator has kept would hide growth.
    malloc_trim(0);
    constexpr std::string_view kResetPeak = "5";
    if (!(std::ofstream("/proc/self/clear_refs") << kResetPeak << std::flush)) {
        throw std::runtime_error("The system cannot reset the peak of resident memory");
    }
    const double before = ResidentMegabytes();
    work();
    return std::max(0.0, PeakResidentMegabytes() - before);
}

}  // namespace kavrix::bench
