/*
 * Reads the resident page count that Linux reports for this process.
 */
#include "support/resident_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace kavrix::test {

std::int64_t ResidentKilobytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    // 300 pages of 4096 bytes make 1200 kilobytes.
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace kavrix::test
