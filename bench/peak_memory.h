#pragma once

#include <fstream>
#include <string>

// A memory figure of the process's status, in kB ("VmHWM:" the peak resident
// memory so far, "VmRSS:" the resident memory now); -1 where the system does
// not tell.
inline long memory_status_kb(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stol(line.substr(field.size()));
        }
    }
    return -1;
}

inline long peak_resident_kb()
{
    return memory_status_kb("VmHWM:");
}

inline long resident_kb()
{
    return memory_status_kb("VmRSS:");
}
