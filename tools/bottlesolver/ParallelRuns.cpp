/*
 * Keeps up to `jobs` child processes going from a single thread. Run fills the free slots through
 * Start, then blocks until some child ends, reports it and fills again. The map from process id to
 * Running leads from an ended child back to its command and scratch file. `done` is called on the
 * caller's thread, in the order the children end, so it needs no lock. The wait takes any child of
 * this process, so the caller should have no others whose status it needs.
 */
#include "ParallelRuns.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

extern char** environ;

namespace bottlesolver {

namespace {

namespace fs = std::filesystem;

struct Running {
    std::size_t index;
    fs::path output;
};

/// Starts the command with its standard output to the file; the child's id, or -1.
pid_t Start(const std::vector<std::string>& command, const fs::path& output) {
    std::vector<char*> argv;
    for (const std::string& arg : command) {
        // The pointers lead into `command`, which has to outlive the spawn call.
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void ParallelRuns::Run(const std::vector<std::vector<std::string>>& commands, int jobs, const Done& done) {
    const fs::path scratch = fs::temp_directory_path();
    std::map<pid_t, Running> running;
    std::size_t next = 0;
    while (next < commands.size() || !running.empty()) {
        while (next < commands.size() && static_cast<int>(running.size()) < std::max(1, jobs)) {
            const fs::path output = scratch / fmt::format("minibox-bottlesolver-{}-{}.txt", ::getpid(), next);
            const pid_t pid = Start(commands[next], output);
            if (pid < 0) {
                // A command that cannot start is reported at once and takes no slot.
                done(next, "", -1);
                std::error_code ec;
                fs::remove(output, ec);
            } else {
                running[pid] = {next, output};
            }
            ++next;
        }
        // Only when the last commands all failed to start; there is no child to wait for and the
        // outer loop ends.
        if (running.empty()) {
            continue;
        }
        int status = 0;
        const pid_t ended = ::waitpid(-1, &status, 0);
        const auto it = running.find(ended);
        if (it == running.end()) {
            continue;
        }
        done(it->second.index, Slurp(it->second.output), WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        std::error_code ec;
        fs::remove(it->second.output, ec);
        running.erase(it);
    }
}

} // namespace bottlesolver
