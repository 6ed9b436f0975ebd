#pragma once

#include <sys/resource.h>

namespace polozkar::bench {

// The process's peak resident memory so far, in megabytes (POSIX only).
inline double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

} // namespace polozkar::bench
