#pragma once
// ParallelRuns: runs programs side by side, at most `jobs` at once, each with its standard output caught in
// a scratch file, and hands each one's output and exit status on as it ends. The programs are started
// from argument lists (no shell), so no argument is ever read as a command.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bottlesolver {

class ParallelRuns {
public:
    /// index: the command's place in the list; status: its exit status (-1 when it could not start or
    /// did not exit normally).
    using Done = std::function<void(std::size_t index, const std::string& output, int status)>;

    /// Runs every command (argv[0] the program's path); returns when all have ended.
    static void Run(const std::vector<std::vector<std::string>>& commands, int jobs, const Done& done);
};

} // namespace bottlesolver
