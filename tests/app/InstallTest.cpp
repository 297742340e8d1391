// The installed layout: `cmake --install` into a scratch prefix puts the program in bin/ and its assets in
// share/minibox/assets, and the installed program finds them by itself — no MINIBOX_ASSETS, no source tree
// above it, another working folder — so the puzzle's main window shows its texts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string ReadOutput(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class InstallTest : public testing::Test {
protected:
    void SetUp() override {
        prefix = fs::temp_directory_path() / fmt::format("minibox-install-{}", ::getpid());
        fs::remove_all(prefix);
        fs::create_directories(prefix);
    }
    void TearDown() override { fs::remove_all(prefix); }

    /// Runs command in the prefix with MINIBOX_ASSETS unset; its exit status, stdout in out.
    int Shell(const std::string& command, std::string& out) const {
        const fs::path outFile = prefix / "out.txt";
        const std::string line =
            fmt::format("cd '{}' && env -u MINIBOX_ASSETS {} >'{}' 2>'{}'", prefix.string(), command,
                        outFile.string(), (prefix / "err.txt").string());
        const int raw = std::system(line.c_str());
        out = ReadOutput(outFile);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    fs::path prefix;
};

TEST_F(InstallTest, TheInstalledProgramFindsItsAssets) {
    std::string out;
    ASSERT_EQ(Shell(fmt::format("'{}' --install '{}' --prefix '{}'", MINIBOX_CMAKE_COMMAND,
                                MINIBOX_BINARY_DIR, (prefix / "usr").string()),
                    out),
              0)
        << out << ReadOutput(prefix / "err.txt");
    const fs::path program = prefix / "usr/bin/minibox";
    ASSERT_TRUE(fs::exists(program));
    ASSERT_TRUE(fs::exists(prefix / "usr/share/minibox/assets/blockpuzzle/strings/windows.json"));

    std::ofstream(prefix / "dump.json") << R"([{"frame": 3, "dump": true}, {"frame": 4, "quit": true}])";
    ASSERT_EQ(Shell(fmt::format("'{}' --headless --scene puzz --prefs :memory: --script dump.json --trace -",
                                program.string()),
                    out),
              0)
        << ReadOutput(prefix / "err.txt");
    const auto strings = nlohmann::json::parse(
        ReadOutput(fs::path(MINIBOX_SOURCE_DIR) / "assets/blockpuzzle/strings/windows.json"));
    const std::string play = strings.at("main.play").at("zh");
    EXPECT_NE(out.find(fmt::format(R"("text":"{}")", play)), std::string::npos) << out.substr(0, 2000);
    EXPECT_EQ(out.find("no text for"), std::string::npos);
}

} // namespace
