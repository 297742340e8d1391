// Proof of play: every hand-made level and every catalogue room of the bottle game ships with a recorded
// solution (assets/bottle/solutions/{levels,rooms}/<name>.json, tap frames found by
// tools/bottlesolver), and each is replayed here in the level simulation to a win. A course that its
// solution no longer wins fails with its name and where the bottle ended; new content without a solution
// fails the completeness case. docs/bottle-solver.md says what to run then.
#include "BottleWorld.h"

#include "bottle/BottleSolution.h"
#include "bottle/LevelSimulation.h"
#include "channel/ChannelResets.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bottle_tests {
namespace {

namespace fs = std::filesystem;
using bottle::BottleSolution;
using bottle::LevelSimulation;

// Recorded tap lists found on disk become one test apiece, which replays the taps in the level
// simulation and expects a win. The file list is built while tests are registered, before any
// fixture exists, so the functions that find the files depend on nothing but the assets folder. A
// separate test goes the other way, from the game's catalogue to the files, and so catches courses
// for which no replay was registered. Both directions rely on a solution's path being derived from
// its kind and course name.
const fs::path& Assets() {
    static const fs::path assets = fs::path(MINIBOX_SOURCE_DIR) / "assets";
    return assets;
}

/// Every solution file shipped, as its path under the assets root ("bottle/solutions/rooms/X.json").
std::vector<std::string> SolutionFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"levels", "rooms"}) {
        const fs::path dir = Assets() / "bottle" / "solutions" / folder;
        // A missing folder is skipped because iterating over it would throw during registration;
        // its courses then turn up as missing in the completeness case.
        if (!fs::is_directory(dir)) {
            continue;
        }
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() == ".json") {
                // Kept relative and with forward slashes on every platform, because the replay
                // compares this text with the path derived from the solution.
                files.push_back(fs::relative(entry.path(), Assets()).generic_string());
            }
        }
    }
    // Directory order is unspecified; sorting keeps the order of the tests stable.
    std::sort(files.begin(), files.end());
    return files;
}

// Returns nothing and fills error when the file can't be opened; for a readable file the result
// and the error come from the parser. An empty file reaches the parser as empty text.
std::optional<BottleSolution> ReadSolution(const std::string& path, std::string& error) {
    std::ifstream in(Assets() / path);
    if (!in) {
        error = fmt::format("{}: cannot be read", path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return BottleSolution::Parse(text.str(), path, error);
}

class SimulationWorld : public BottleWorld {
protected:
    void SetUp() override {
        // Registered before the base set-up, so that the resets are in place when the world is
        // prepared.
        channel::ChannelResets::Register();
        BottleWorld::SetUp();
    }
};

class RecordedSolutions : public SimulationWorld, public ::testing::WithParamInterface<std::string> {};

TEST_P(RecordedSolutions, TheRecordedTapsWinTheCourse) {
    std::string error;
    const std::optional<BottleSolution> solution = ReadSolution(GetParam(), error);
    ASSERT_TRUE(solution) << error;
    EXPECT_EQ(solution->Path(), GetParam()) << "a solution lies in the file of its own course";
    // Held in a local until the test ends, since the simulation uses its templates and the course
    // pointer comes from it.
    const LevelSimulation::Catalogue catalogue = LevelSimulation::GameCatalogue();
    const LevelSimulation::Course* course = catalogue.Find(solution->kind, solution->course);
    ASSERT_NE(course, nullptr) << GetParam() << ": the game has no "
                               << LevelSimulation::KindName(solution->kind) << " named '" << solution->course
                               << "' any more; delete the file";

    LevelSimulation::Settings settings;
    // Taps are frame numbers, so they fit just the seed and frame length they were recorded with:
    // at another frame length, the same frame would fall at a different moment of the run.
    settings.seed = solution->seed;
    settings.frameSeconds = solution->frameSeconds;
    const LevelSimulation::Result result =
        LevelSimulation(catalogue.templates, settings).Run(*course, solution->taps);
    // Names are compared by their characters, so a failure prints the outcome as a word. The
    // message folds the tilt to the shorter way round: 350 is shown as 10.
    EXPECT_STREQ(LevelSimulation::OutcomeName(result.outcome), "won")
        << fmt::format("{} {}: the recorded taps [{}] no longer win: the bottle {} at frame {}, at x {:.2f} "
                       "y {:.2f}, tilted {:.0f}° (the finish {}){}; record it again with "
                       "minibox_bottlesolver --stale {}",
                       LevelSimulation::KindName(course->kind), course->name, fmt::join(solution->taps, " "),
                       LevelSimulation::OutcomeName(result.outcome), result.frame, result.position.x,
                       result.position.y, std::min(result.angle, 360.0f - result.angle),
                       result.finishFrame >= 0 ? fmt::format("reached at frame {}", result.finishFrame)
                                               : std::string("never reached"),
                       result.error.empty() ? "" : ": " + result.error, course->name);
    // A win alone could hide a tap that had no effect, so the kicks are counted as well.
    EXPECT_EQ(result.kicks, static_cast<int>(solution->taps.size())) << "every recorded tap is a kick";
}

// Test names may hold only letters, digits and underscores. The folder comes first so that a level
// and a room of the same name stay apart: "bottle/solutions/rooms/My Room.json" becomes
// "rooms_My_Room". Results must be unique within the suite.
std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name =
        fs::path(info.param).parent_path().filename().string() + "_" + fs::path(info.param).stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, RecordedSolutions, ::testing::ValuesIn(SolutionFiles()), CaseName);

using RecordedSolutionsCover = SimulationWorld;

TEST_F(RecordedSolutionsCover, EveryLevelAndRoomOfTheGameHasOne) {
    const LevelSimulation::Catalogue catalogue = LevelSimulation::GameCatalogue();
    EXPECT_TRUE(catalogue.problems.empty())
        << "the content has faults: " << fmt::format("{}", fmt::join(catalogue.problems, "; "));
    // An empty catalogue would let the loop below pass without checking anything.
    ASSERT_FALSE(catalogue.courses.empty());
    std::vector<std::string> missing;
    for (const LevelSimulation::Course& course : catalogue.courses) {
        const std::string path = BottleSolution::PathFor(course.kind, course.name);
        if (!fs::exists(Assets() / path)) {
            // Gaps are collected instead of failing at the first, so one run lists every course
            // that needs a recording.
            missing.push_back(path);
        }
    }
    EXPECT_TRUE(missing.empty()) << "without a recorded solution: "
                                 << fmt::format("{}", fmt::join(missing, ", "))
                                 << "; run minibox_bottlesolver --stale";
}

} // namespace
} // namespace bottle_tests
