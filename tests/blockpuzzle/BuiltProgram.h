#pragma once
// BuiltProgram: runs the built minibox program from a test, in a temp folder of its own, and reads what
// it leaves: the trace's error lines and dumped object trees, and objects in a tree by name.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace puzz_test {

class BuiltProgram : public ::testing::Test {
protected:
    using json = nlohmann::json;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / fmt::format("minibox-run-{}", getpid());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        if (!std::filesystem::exists(Binary())) {
            GTEST_SKIP() << "build the minibox target first (looked for " << Binary() << ")";
        }
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    /// The built program: MINIBOX_BINARY, else beside the test program's build folder (src/app/minibox).
    static std::filesystem::path Binary() {
        if (const char* env = std::getenv("MINIBOX_BINARY")) {
            return env;
        }
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "app" /
               "minibox";
    }
    static std::filesystem::path Script(const std::string& name) {
        return std::filesystem::path(MINIBOX_SOURCE_DIR) / "tests/blockpuzzle/scripts" / name;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    /// The headless puzzle's arguments with a script, a seed, a fixed frame and this test's store.
    std::vector<std::string> PuzzArgs(const std::string& script, const std::string& trace) const {
        return {Binary().string(), "--headless",
                "--scene",         "puzz",
                "--script",        Script(script).string(),
                "--seed",          "7",
                "--fixed-dt",      "0.05",
                "--prefs",         (dir / "prefs.sqlite3").string(),
                "--trace",         (dir / trace).string(),
                "--host",          "scripted"};
    }
    /// Starts the program (its error output into err.txt); the process id.
    pid_t Start(std::vector<std::string> args) const {
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        const std::string err = (dir / "err.txt").string();
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) {
            pid = -1;
        }
        posix_spawn_file_actions_destroy(&files);
        return pid;
    }
    /// Runs the program to its end; its exit status (-1 when it did not exit normally).
    int Run(const std::vector<std::string>& args) const {
        const pid_t pid = Start(args);
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
            return -1;
        }
        return WEXITSTATUS(status);
    }
    std::string Errors() const { return ReadFile(dir / "err.txt"); }

    /// The trace's error texts and its dumped trees, in order.
    struct Trace {
        std::vector<std::string> errors;
        std::vector<json> trees;
    };
    Trace ReadTrace(const std::string& name) const {
        Trace trace;
        std::istringstream lines(ReadFile(dir / name));
        for (std::string line; std::getline(lines, line);) {
            json event = json::parse(line);
            if (event.at("kind") == "error") {
                trace.errors.push_back(event.at("text"));
            } else if (event.at("kind") == "tree") {
                json scene;
                scene["children"] = event.at("scenes").at(0).at("objects");
                trace.trees.push_back(std::move(scene));
            }
        }
        return trace;
    }

    /// The first object of that name in a dumped object tree, depth first.
    static const json* FindIn(const json& node, const std::string& name) {
        if (node.value("name", "") == name) {
            return &node;
        }
        if (!node.contains("children")) {
            return nullptr;
        }
        for (const auto& child : node.at("children")) { // by reference: the result points into the tree
            if (const json* found = FindIn(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    /// The text of the named object in a tree, or "" when there is none.
    static std::string TextOf(const json& tree, const std::string& name) {
        const json* node = FindIn(tree, name);
        return node != nullptr && node->contains("text") ? node->at("text").get<std::string>()
                                                         : std::string();
    }
    /// The names of the active windows on the puzzle's canvas, bottom first.
    static std::vector<std::string> Windows(const json& tree) {
        std::vector<std::string> windows;
        if (const json* canvas = FindIn(tree, "UICanvas")) {
            for (const auto& window : canvas->at("children")) {
                if (window.at("active").get<bool>()) {
                    windows.push_back(window.at("name"));
                }
            }
        }
        return windows;
    }

    std::filesystem::path dir;
};

} // namespace puzz_test
