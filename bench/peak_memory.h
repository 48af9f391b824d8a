#pragma once

#include <fstream>
#include <string>

// The process's peak resident memory so far, in kB; -1 where the system does
// not tell.
inline long peak_resident_kb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}
