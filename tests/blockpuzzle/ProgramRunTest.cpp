// The built program, run headless from QA scripts: a timed game's clock across a pause and a trip home,
// and a classic game that survives `kill -9`. The scripts run with seed 7 at a fixed frame of 0.05 s.
#include "BuiltProgram.h"

#include "engine/data/PlayerPrefs.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace program_run_test {
namespace {

using puzz_test::BuiltProgram;
using testing::ElementsAre;
using testing::IsEmpty;

class ProgramRunTest : public BuiltProgram {
protected:
    /// The stored text of a key in this test's store ("" when there is none or the store cannot open).
    std::string Stored(const std::string& key) const {
        if (!engine::PlayerPrefs::Open(dir / "prefs.sqlite3")) {
            return {};
        }
        std::string text = engine::PlayerPrefs::GetString(key);
        engine::PlayerPrefs::Close();
        return text;
    }
};

// scripts/timed-pause-home.json: a timed game with two moves, paused (dumped twice, 3.5 s apart), left
// through the pause window's home button and opened again from the mode list (dumped at once and 3 s on).
TEST_F(ProgramRunTest, ATimedGamesClockStopsWhilePausedAndComesBackWhereItWas) {
    ASSERT_EQ(Run(PuzzArgs("timed-pause-home.json", "trace.jsonl")), 0) << Errors();
    const Trace trace = ReadTrace("trace.jsonl");
    EXPECT_THAT(trace.errors, IsEmpty());
    ASSERT_EQ(trace.trees.size(), 4u);
    EXPECT_THAT(Windows(trace.trees[0]), ElementsAre("GamePlay", "Paused"));
    EXPECT_THAT(Windows(trace.trees[2]), ElementsAre("GamePlay"));
    const std::string paused = TextOf(trace.trees[0], "TimeLeft");
    ASSERT_FALSE(paused.empty());
    EXPECT_NE(paused, "1:00") << "the clock ran before the pause";
    EXPECT_EQ(TextOf(trace.trees[1], "TimeLeft"), paused) << "still while paused";
    EXPECT_EQ(TextOf(trace.trees[2], "TimeLeft"), paused) << "the resumed game's clock";
    EXPECT_EQ(TextOf(trace.trees[2], "txtScore"), TextOf(trace.trees[0], "txtScore"));
    EXPECT_LT(TextOf(trace.trees[3], "TimeLeft"), paused) << "and it runs again";
}

// scripts/classic-moves-then-wait.json makes two moves and then idles; the process is killed without
// notice once the second move is stored. The next start of the mode (scripts/classic-resume.json) shows
// that game, which stays saved.
TEST_F(ProgramRunTest, AGameKilledWithoutNoticeResumesAtItsLastMove) {
    std::vector<std::string> args = PuzzArgs("classic-moves-then-wait.json", "killed.jsonl");
    args.insert(args.end(), {"--seconds", "100000"});
    const pid_t pid = Start(args);
    ASSERT_GT(pid, 0);
    std::string saved;
    for (int i = 0; i < 600 && saved.find("<MovesCount>2</MovesCount>") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        saved = Stored("GameProgressCLASSIC");
    }
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed: " << Errors();
    ASSERT_NE(saved.find("<MovesCount>2</MovesCount>"), std::string::npos) << saved;
    const std::string score = saved.substr(saved.find("<Score>") + 7);
    const std::string points = score.substr(0, score.find('<'));
    ASSERT_NE(points, "0");

    ASSERT_EQ(Run(PuzzArgs("classic-resume.json", "resumed.jsonl")), 0) << Errors();
    const Trace trace = ReadTrace("resumed.jsonl");
    EXPECT_THAT(trace.errors, IsEmpty());
    ASSERT_EQ(trace.trees.size(), 1u);
    EXPECT_THAT(Windows(trace.trees[0]), ElementsAre("GamePlay"));
    EXPECT_EQ(TextOf(trace.trees[0], "txtScore"), points);
    const std::string kept = Stored("GameProgressCLASSIC");
    EXPECT_NE(kept.find("<MovesCount>2</MovesCount>"), std::string::npos) << "kept through the resume";
    EXPECT_EQ(kept.substr(0, kept.find("<ShapeInfo>")), saved.substr(0, saved.find("<ShapeInfo>")));
}

} // namespace
} // namespace program_run_test
