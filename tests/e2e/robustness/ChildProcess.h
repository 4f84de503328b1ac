#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace deepfin_robustness {

// The deepfin executable run as a child process with no display, its stdout and stderr going to files.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& arguments, const std::string& outPath,
                 const std::string& errPath);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for the end; the exit status, or 128 + the signal that ended it.
    int wait();
    void kill();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// Runs the executable to its end and returns its status; its stderr is put in `err` when given.
int runDeepfin(const std::vector<std::string>& arguments, const std::string& scratchDir,
               std::string* err = nullptr);

}  // namespace deepfin_robustness
