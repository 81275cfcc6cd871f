#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rpg::test {

struct ProcessResult {
    int exitCode = -1;  // -1 when the process could not run or was killed
    std::string output;  // standard output and standard error together
};

// Runs a program (no shell) with extra environment entries ("NAME=value"), waits for it
// and returns its exit code and output. Killed after `timeoutSeconds`.
ProcessResult runProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
                         int timeoutSeconds = 60);

// A program started in the background with extra environment entries, its standard output
// and error going to `outputPath` (nowhere when empty); stopped when the object goes.
class BackgroundProcess {
public:
    explicit BackgroundProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
                               const std::string& outputPath = "");
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;
    bool running() const;
    int pid() const { return pid_; }

private:
    int pid_ = -1;
    mutable std::optional<int> exitCode_;  // once it was seen to end
};

// Whether a program of this name is on PATH.
bool onPath(const std::string& program);

}  // namespace rpg::test
