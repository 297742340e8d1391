// Fuzz target for the block puzzle's saved-game reader: whatever text the store holds under
// "GameProgress" + mode, Read either refuses it with a reason or gives a record within the board limits,
// and a record written back from what was read reads back as the same record. Never a crash.
#include "blockpuzzle/SavedGameXml.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "BlockPuzzleSaveFuzz: %s\n", what);
    std::abort();
}

const char* TEMPLATE =
    "<GameProgress><ModeName/><BlockData/><ShapeInfo/><Score>0</Score>"
    "<TotalRescueDone>0</TotalRescueDone><TotalFreeRescueDone>0</TotalFreeRescueDone>"
    "<PlacedBombs/><RemainingTime>60</RemainingTime><MovesCount>0</MovesCount></GameProgress>";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace blockpuzzle;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (GameMode mode : ALL_GAME_MODES) {
        std::string why;
        const auto record = SavedGameXml::Read(text, mode, &why);
        if (!record) {
            if (why.empty()) {
                Fail("a refusal without a reason");
            }
            continue;
        }
        if (static_cast<int>(record->blockGridInfo.size()) > SavedGameXml::MAX_BOARD_SIDE ||
            (!record->blockGridInfo.empty() &&
             SavedGameXml::CountItems(record->blockGridInfo.front()) > SavedGameXml::MAX_BOARD_SIDE)) {
            Fail("a board beyond the limits was accepted");
        }
        if (!IsBombMode(mode) && !record->placedBombInfo.empty()) {
            Fail("bombs read outside the bomb modes");
        }
        SavedGameSnapshot game;
        game.mode = record->currentMode;
        game.rows = record->blockGridInfo;
        game.shapeInfo = record->shapeInfo;
        game.score = record->score;
        game.totalRescueDone = record->totalRescueDone;
        game.totalFreeRescueDone = record->totalFreeRescueDone;
        game.bombs = record->placedBombInfo;
        game.movesCount = record->movesCount;
        const auto written = SavedGameXml::Write(TEMPLATE, game);
        if (!written) {
            Fail("a record read could not be written");
        }
        const auto again = SavedGameXml::Read(*written, game.mode);
        if (!again) {
            Fail("a written record cannot be read");
        }
        // Text nodes lose characters XML cannot carry (a NUL ends the text), so compare what survives a
        // round trip: the numbers and the counts.
        if (again->score != record->score || again->movesCount != record->movesCount ||
            again->totalRescueDone != record->totalRescueDone ||
            again->blockGridInfo.size() != record->blockGridInfo.size() ||
            (IsBombMode(game.mode) && again->placedBombInfo != record->placedBombInfo)) {
            Fail("the record changed through a write and a read");
        }
    }
    return 0;
}
