/*
 * Starts the game with fork and exec, sends its output to files and turns the way it ended into
 * one number. A negative status_ means the end has not been collected yet, and wait, kill and the
 * destructor all decide by it.
 */
#include "ChildProcess.h"

#include "TextFile.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace deepfin_robustness {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::string& outPath,
                           const std::string& errPath) {
    std::vector<std::string> argv = {DEEPFIN_EXECUTABLE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    pid_ = ::fork();
    if (pid_ != 0)
        return;
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // These pointers refer to the strings in argv, which must stay unchanged until execv, and
    // execv needs the closing null pointer.
    std::vector<char*> raw;
    for (std::string& a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    ::execv(raw[0], raw.data());
    ::_exit(127);
}

ChildProcess::~ChildProcess() {
    // A child still uncollected is killed and then reaped, so a test that fails early leaves no
    // process behind.
    if (status_ < 0 && pid_ > 0) {
        kill();
        wait();
    }
}

int ChildProcess::wait() {
    // A child can be reaped only once, so later calls return the stored status.
    if (status_ >= 0 || pid_ <= 0)
        return status_;
    int raw = 0;
    if (::waitpid(pid_, &raw, 0) != pid_)
        return -1;
    // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return status_;
}

void ChildProcess::kill() {
    // Once reaped, the pid may belong to another process, so no signal is sent then.
    if (status_ < 0 && pid_ > 0)
        ::kill(pid_, SIGKILL);
}

int runDeepfin(const std::vector<std::string>& arguments, const std::string& scratchDir, std::string* err) {
    ChildProcess child(arguments, scratchDir + "/child.out", scratchDir + "/child.err");
    const int status = child.wait();
    if (err)
        *err = readTextFile(scratchDir + "/child.err");
    return status;
}

}  // namespace deepfin_robustness
