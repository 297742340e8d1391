// Solution files: what the solver writes reads back the same, and a damaged file is refused with the file
// and the fault named (never replayed as a shorter or reordered tap list).
#include "bottle/BottleSolution.h"

#include <gtest/gtest.h>

namespace bottle_tests {
namespace {

using bottle::BottleSolution;
using bottle::LevelSimulation;

// Every field is given its own value, so a field left out of the text or swapped with another on
// reading shows up.
TEST(BottleSolution, WhatIsWrittenReadsBackTheSame) {
    BottleSolution written;
    written.course = "RoomSofa";
    written.kind = LevelSimulation::ECourseKind::Room;
    written.seed = 7;
    // One thirtieth has no exact decimal form, and the comparison below is exact, so the text has
    // to carry enough digits to give back the same float.
    written.frameSeconds = 1.0f / 30.0f;
    // Frame 1 is the earliest tap allowed, and 44 followed by 45 shows that taps on neighbouring
    // frames are fine.
    written.taps = {1, 44, 45, 300};
    written.finishFrame = 320;
    written.winFrame = 341;
    std::string error;
    const auto read = BottleSolution::Parse(written.ToText(), "x.json", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->course, written.course);
    EXPECT_EQ(read->kind, written.kind);
    EXPECT_EQ(read->seed, written.seed);
    EXPECT_EQ(read->frameSeconds, written.frameSeconds);
    EXPECT_EQ(read->taps, written.taps);
    EXPECT_EQ(read->finishFrame, written.finishFrame);
    EXPECT_EQ(read->winFrame, written.winFrame);
    EXPECT_EQ(read->Path(), "bottle/solutions/rooms/RoomSofa.json");
    EXPECT_EQ(BottleSolution::PathFor(LevelSimulation::ECourseKind::Level, "Level03"),
              "bottle/solutions/levels/Level03.json");
}

// One refused file: name becomes the test's suffix, so it may hold only letters, digits and
// underscores; problem is a piece of the message that must appear.
struct BadFile {
    const char* name;
    const char* text;
    const char* problem;
};

class BottleSolutionRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(BottleSolutionRefuses, ADamagedFileWithItsFault) {
    std::string error;
    EXPECT_FALSE(BottleSolution::Parse(GetParam().text, "sol.json", error));
    // The message has to carry the file name passed to Parse, so a fault among many solution files
    // can be traced.
    EXPECT_NE(error.find("sol.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

// Each entry is refused for the fault its message names. The taps must be whole frame numbers from
// 1 up, each larger than the one before: 0 is too early, a repeated 40 does not come after 40, and
// 99999999999 is beyond what a 32-bit integer holds.
INSTANTIATE_TEST_SUITE_P(
    Files, BottleSolutionRefuses,
    ::testing::Values(
        BadFile{"NotJson", R"({"course": "A", )", "not JSON"},
        BadFile{"NotAnObject", "[1, 2]", "not a JSON object"},
        BadFile{"NoCourse", R"({"kind": "level", "taps": [1]})", "\"course\" is missing"},
        BadFile{"UnknownKind", R"({"course": "A", "kind": "hall", "taps": [1]})", "'hall'"},
        BadFile{"NegativeSeed", R"({"course": "A", "kind": "room", "seed": -3, "taps": [1]})", "\"seed\""},
        BadFile{"ZeroFrameLength", R"({"course": "A", "kind": "room", "frameSeconds": 0, "taps": [1]})",
                "\"frameSeconds\""},
        BadFile{"NoTaps", R"({"course": "A", "kind": "room"})", "\"taps\" is not a list"},
        BadFile{"TapBeforeTheFirstFrame", R"({"course": "A", "kind": "room", "taps": [0, 5]})", "outside"},
        BadFile{"TapOutOfOrder", R"({"course": "A", "kind": "room", "taps": [5, 40, 40]})",
                "does not come after"},
        BadFile{"TapNotWhole", R"({"course": "A", "kind": "room", "taps": [5, 7.5]})", "not a whole number"},
        BadFile{"TapTooLate", R"({"course": "A", "kind": "room", "taps": [99999999999]})", "outside"},
        BadFile{"WinFrameNotANumber", R"({"course": "A", "kind": "room", "taps": [1], "winFrame": "soon"})",
                "\"winFrame\""}),
    [](const ::testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

} // namespace
} // namespace bottle_tests
