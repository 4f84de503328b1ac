#pragma once

namespace deepfin_soak {

// This process's resident memory (VmRSS in /proc/self/status), kB; -1 when it cannot be read.
long residentMemoryKb();

}  // namespace deepfin_soak
