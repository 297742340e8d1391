// The saved game's XML text: what is written, what is read back, and what counts as no saved game.
#include "blockpuzzle/SavedGameXml.h"

#include "engine/data/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using blockpuzzle::GameMode;
using blockpuzzle::PlacedBomb;
using blockpuzzle::SavedGameSnapshot;
using blockpuzzle::SavedGameXml;

// Writes a sample game into the board template, reads the text back, and then damages that text to
// see which records are refused and with what reason. The template comes from the assets, so the
// resource root is set before each load. Most refusal tests start from one good BLAST record and
// change a single place in it, which ties the reason reported to that change. A missing element or
// a number out of range refuses the whole record, whereas text that is no number reads as 0.
std::string BoardTemplate() {
    engine::Resources::SetRoot(MINIBOX_SOURCE_DIR "/assets");
    return engine::Resources::LoadText("blockpuzzle/BoardTemplate").value_or("");
}

// Bombs and remaining time are filled in whatever the mode, so a test can see that modes without
// them read back none. The two rescue counts differ, 1 and 2, so swapping them would show.
SavedGameSnapshot Sample(GameMode mode) {
    SavedGameSnapshot game;
    game.mode = mode;
    game.rows = {"3,-1,0", "-1,-1,-1"};
    game.shapeInfo = "3,-1,12";
    game.score = 1234;
    game.totalRescueDone = 1;
    game.totalFreeRescueDone = 2;
    game.bombs = {{1, 2, 9}, {0, 1, 4}};
    game.movesCount = 9;
    game.remainingTime = 37;
    return game;
}

TEST(SavedGameXml, WhatIsWrittenReadsBackInEveryMode) {
    for (GameMode mode : blockpuzzle::ALL_GAME_MODES) {
        SCOPED_TRACE(blockpuzzle::GameModeName(mode));
        const auto text = SavedGameXml::Write(BoardTemplate(), Sample(mode));
        ASSERT_TRUE(text.has_value());
        const auto data = SavedGameXml::Read(*text, mode);
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(data->currentMode, mode);
        EXPECT_THAT(data->blockGridInfo, testing::ElementsAre("3,-1,0", "-1,-1,-1"));
        EXPECT_EQ(data->shapeInfo, "3,-1,12");
        EXPECT_EQ(data->score, 1234);
        EXPECT_EQ(data->totalRescueDone, 1);
        EXPECT_EQ(data->totalFreeRescueDone, 2);
        EXPECT_EQ(data->movesCount, 9);
        // CHALLENGE carries both bombs and a countdown, BLAST only bombs, TIMED only the
        // countdown. In the other modes the sample's bombs and its 37 seconds must come back as an
        // empty list and 0.
        const bool bombs = mode == GameMode::BLAST || mode == GameMode::CHALLENGE;
        const std::vector<PlacedBomb> expected{{1, 2, 9}, {0, 1, 4}};
        EXPECT_EQ(data->placedBombInfo, bombs ? expected : std::vector<PlacedBomb>{});
        const bool timed = mode == GameMode::TIMED || mode == GameMode::CHALLENGE;
        EXPECT_EQ(data->remainingTime, timed ? 37 : 0);
    }
}

TEST(SavedGameXml, UnreadableRecordsCountAsNoSavedGame) {
    const std::string good = *SavedGameXml::Write(BoardTemplate(), Sample(GameMode::BLAST));
    // Cuts one element out of the good record. With a closing tag the cut ends after it, the 3
    // being the characters of "</" and ">"; otherwise it ends after the next "/>". The opening tag
    // is found by its first letters, so no earlier element may have a name that starts with the
    // same ones.
    auto without = [&](const std::string& element) {
        std::string text = good;
        const auto open = text.find("<" + element);
        const auto close = text.find("</" + element + ">");
        const auto end = close != std::string::npos ? close + element.size() + 3 : text.find("/>", open) + 2;
        return text.erase(open, end - open);
    };
    std::string tooWide = good;
    // Forty commas and a 1 make a row of 41 fields. The search hits the first board row, since the
    // tray text "3,-1,12" does not contain "3,-1,0".
    tooWide.replace(tooWide.find("3,-1,0"), 6, std::string(40, ',') + "1");
    const std::pair<std::string, const char*> cases[] = {
        {"", "no saved game"},
        {"this is not xml <", "not XML"},
        {without("Score"), "Score is missing"},
        {without("ModeName"), "ModeName is missing"},
        {without("PlacedBombs"), "PlacedBombs is missing"},
        {std::string(good).replace(good.find("BLAST"), 5, "PUZZLE"), "names no mode"},
        {tooWide, "larger than"},
    };
    for (const auto& [text, reason] : cases) {
        // A new string for each case, so a reason left by an earlier one cannot satisfy the check.
        std::string why;
        EXPECT_FALSE(SavedGameXml::Read(text, GameMode::BLAST, &why).has_value()) << reason;
        EXPECT_THAT(why, testing::HasSubstr(reason));
    }
    // Outside the bomb modes the bombs are not read, so their absence does not matter.
    EXPECT_TRUE(SavedGameXml::Read(without("PlacedBombs"), GameMode::CLASSIC).has_value());
}

TEST(SavedGameXml, NumbersThatAreNotNumbersReadAsZero) {
    // The elements are present but some hold no number: "lots" and rowID "x" read as 0, and the
    // spaces around 7 are ignored. The bomb with the bad row is kept, at row 0.
    const char* text =
        R"(<G><ModeName>BLAST</ModeName><ShapeInfo/><Score>lots</Score><TotalRescueDone>1</TotalRescueDone>
        <TotalFreeRescueDone/><MovesCount> 7 </MovesCount><PlacedBombs><Bomb rowID="x" columnID="2" bombCounter="5"/></PlacedBombs></G>)";
    const auto data = SavedGameXml::Read(text, GameMode::BLAST);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->score, 0);
    EXPECT_EQ(data->movesCount, 7);
    EXPECT_TRUE(data->blockGridInfo.empty()); // no BlockData: no rows
    EXPECT_EQ(data->placedBombInfo, (std::vector<PlacedBomb>{{0, 2, 5}}));
}

// A number beyond its range is damage, not a game: read in, a score of 2147483647 would overflow at the
// next points added. The record counts as no saved game and the reason names the field and the range.
TEST(SavedGameXml, ANumberOutOfItsRangeMakesTheRecordUnreadable) {
    const std::string good = *SavedGameXml::Write(BoardTemplate(), Sample(GameMode::BLAST));
    // Replaces the first match only. The text looked for must occur in the record, because replace
    // throws when find gives npos, and it carries the tag or attribute name so that it cannot hit
    // another field with the same digits.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Every number here fits a 32-bit int, so it is the range check that refuses it and not the
    // reading of the number.
    const std::pair<std::string, const char*> cases[] = {
        {with("<Score>1234<", "<Score>2147483647<"), "Score is 2147483647, outside 0 to 1000000000"},
        {with("<Score>1234<", "<Score>-5<"), "Score is -5, outside 0 to 1000000000"},
        {with("<MovesCount>9<", "<MovesCount>1000000001<"), "MovesCount is 1000000001, outside 0 to"},
        {with("<TotalRescueDone>1<", "<TotalRescueDone>-1<"), "TotalRescueDone is -1"},
        {with(R"(bombCounter="9")", R"(bombCounter="-2147483648")"), "Bomb bombCounter is -2147483648"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        std::string why;
        EXPECT_FALSE(SavedGameXml::Read(text, GameMode::BLAST, &why).has_value());
        EXPECT_THAT(why, testing::HasSubstr(reason));
    }
    // The upper limit itself is allowed: 1000000000 is read back unchanged.
    const std::string largest = with("<Score>1234<", "<Score>1000000000<");
    ASSERT_TRUE(SavedGameXml::Read(largest, GameMode::BLAST).has_value());
    EXPECT_EQ(SavedGameXml::Read(largest, GameMode::BLAST)->score, 1'000'000'000);
}

TEST(SavedGameXml, ATemplateWithoutTheElementsIsRefused) {
    std::string why;
    // The template is valid XML and has ModeName, so the refusal comes from the missing BlockData.
    // The second call passes no reason string, which is optional.
    EXPECT_FALSE(SavedGameXml::Write("<G><ModeName/></G>", Sample(GameMode::CLASSIC), &why).has_value());
    EXPECT_THAT(why, testing::HasSubstr("lacks BlockData"));
    EXPECT_FALSE(SavedGameXml::Write("<<<", Sample(GameMode::CLASSIC)).has_value());
}

} // namespace
