#pragma once

#include <fstream>
#include <string>

namespace bench_support {

// The process's peak resident memory in kilobytes (VmHWM), or 0 where /proc does not tell.
inline long PeakMemoryKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

} // namespace bench_support
