/*
 * Starts child programs without a shell, either waiting for the end and collecting the output, or
 * leaving the child in the background until its owner object goes. Both ways build null-ended
 * argument and environment arrays over strings that the calling function keeps alive across the
 * spawn. The waiting form drains a pipe first and reaps the child afterwards, while a second
 * thread enforces the time limit. The background form stores the exit code once it has reaped the
 * child, and from then on leaves that pid alone.
 */
#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace rpg::test {

namespace {
// The pointers lead into `texts`, which must stay alive and unchanged while they are used.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const auto& x : extra) {
            // Names are compared with their '=', so "PATH=/x" replaces PATH but not PATHS.
            if (entry.substr(0, entry.find('=') + 1) == x.substr(0, x.find('=') + 1)) replaced = true;
        }
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}
}  // namespace

ProcessResult runProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                         int timeoutSeconds) {
    ProcessResult result;
    int pipeFds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copies made as 1 and 2
    // lose that flag and stay open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    std::vector<std::string> args = argv;
    std::vector<std::string> env = environmentWith(extraEnv);
    auto argp = pointers(args);
    auto envp = pointers(env);
    pid_t pid = -1;
    int spawned = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, the read loop below would never see the end of the
    // output.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return result;
    }
    // Read until the child closes its end; a watchdog kills it when it overruns.
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
        while (!finished && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!finished) kill(pid, SIGKILL);
    });
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    // Waiting before the pipe is drained could hang: a child blocked on a full pipe does not exit.
    waitpid(pid, &status, 0);
    finished = true;
    watchdog.join();
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                                     const std::string& outputPath) {
    std::vector<std::string> args = argv;
    std::vector<std::string> env = environmentWith(extraEnv);
    auto argp = pointers(args);
    auto envp = pointers(env);
    const std::string output = outputPath.empty() ? "/dev/null" : outputPath;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Copied after 1 is opened, so both streams share one file position and do not overwrite each
    // other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argp.data(), envp.data()) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

BackgroundProcess::~BackgroundProcess() {
    // A child already reaped by running() is skipped, as its pid may belong to another process by
    // now.
    if (pid_ > 0 && !exitCode_) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

bool BackgroundProcess::running() const {
    if (pid_ <= 0 || exitCode_) return false;
    int status = 0;
    // Zero means still running. A child can be reaped once, so its result is kept for later calls.
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string all = path;
    size_t start = 0;
    // "<=" also tries an empty last entry. For "/usr/bin:/bin" `start` goes 0, 9, 14, and 14 is
    // past the size of 13.
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        std::string candidate = all.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace rpg::test
