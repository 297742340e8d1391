#pragma once
// ProgramRun: the built minibox program as the headless-run tests start it: where it is, and a command's
// standard output and exit status.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace minibox_test {

/// The program beside this test program's build folder (build/<preset>/src/app/minibox).
inline std::filesystem::path ProgramPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "app" /
           "minibox";
}

/// Runs a shell command line built by the test itself; its standard output, and its wait status in status
/// (-1 when it could not be started).
inline std::string RunCommand(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return out;
    }
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        out += buffer.data();
    }
    status = ::pclose(pipe);
    return out;
}

} // namespace minibox_test
