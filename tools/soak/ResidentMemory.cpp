/*
 * Scans Linux's per-process status text for the resident-size line.
 */
#include "ResidentMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace deepfin_soak {

long residentMemoryKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0)
            continue;
        // For "VmRSS:   5120 kB", extraction skips the blanks and stops before the unit, giving
        // 5120.
        std::istringstream fields(line.substr(6));
        long kb = -1;
        fields >> kb;
        return kb;
    }
    return -1;
}

}  // namespace deepfin_soak
