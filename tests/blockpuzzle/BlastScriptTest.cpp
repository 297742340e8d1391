// The built program plays a whole BLAST game from a QA script (scripts/blast-game.json): from the puzzle's
// main window through the bomb help, the first-time basic help and a run of drags from the tray to the
// board, until a bomb's counter reaches 0 and the game-over window opens. The script was planned for seed 7
// at a fixed frame of 0.05 s by scripts/plan-blast-game.py, which plays it step by step against a model of
// the board; rerun that when the board's layout or the drag's lift changes.
#include "BuiltProgram.h"

#include "engine/data/PlayerPrefs.h"

#include <gmock/gmock.h>

// Named, so that a unity build batching this file with others keeps its helpers apart.
namespace blast_script_test {
namespace {

using BlastScriptTest = puzz_test::BuiltProgram;

TEST_F(BlastScriptTest, TheScriptedGameEndsInTheGameOverWindowAndStoresItsScoreAndTheCoins) {
    ASSERT_EQ(Run(PuzzArgs("blast-game.json", "trace.jsonl")), 0) << Errors();
    const Trace trace = ReadTrace("trace.jsonl");
    EXPECT_THAT(trace.errors, testing::IsEmpty());
    ASSERT_FALSE(trace.trees.empty()) << "the script's dump step wrote no tree";
    const nlohmann::json& scene = trace.trees.back();

    // The dump: the game-over window open over the gameplay window, showing the final score.
    EXPECT_THAT(Windows(scene), testing::ElementsAre("GamePlay", "GameOver"));
    const nlohmann::json* gameOver = FindIn(scene, "GameOver");
    ASSERT_NE(gameOver, nullptr);
    const nlohmann::json* scoreText = FindIn(*gameOver, "txtScore");
    ASSERT_NE(scoreText, nullptr);
    std::string digits = scoreText->at("text").get<std::string>();
    std::erase_if(digits, [](char ch) { return ch < '0' || ch > '9'; }); // "1,070" is 1070 too
    ASSERT_FALSE(digits.empty()) << scoreText->dump();
    const int shown = std::stoi(digits);
    EXPECT_GT(shown, 0);

    // The best score of the mode is the one shown, and the finished game paid its 10 coins.
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir / "prefs.sqlite3"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BestScore_BLAST", -1), shown);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coinBalance", -1), 110);
    engine::PlayerPrefs::Close();
}

} // namespace
} // namespace blast_script_test
