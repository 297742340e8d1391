/*
 * Turns the cell template and, when there is one, the saved game into a playable board.
 * ReadPreviousSession comes first because the saved rows decide the board's size. GenerateBoard
 * then lays out the cells and appends them to GamePlay's blockGrid row by row, and
 * SetupPreviousSessionBoard puts the saved blocks, bombs, score and counters into them. GamePlay's
 * RowTexts computes indexes from that row order, so the order has to stay.
 */
#include "blockpuzzle/GameBoardGenerator.h"

#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/GameProgressManager.h"
#include "blockpuzzle/NumberText.h"
#include "blockpuzzle/SavedGameXml.h"
#include "blockpuzzle/ScoreManager.h"
#include "blockpuzzle/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

#include <algorithm>

namespace blockpuzzle {

namespace {

std::vector<std::string> SplitItems(const std::string& row) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // Empty items are kept, so an item's index stays its column: "3,,5" gives three items, and an
    // empty row gives one empty item.
    while (true) {
        const std::size_t comma = row.find(',', start);
        items.push_back(row.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return items;
        }
        start = comma + 1;
    }
}

} // namespace

void GameBoardGenerator::Start() {
    ReadPreviousSession();
}

void GameBoardGenerator::ReadPreviousSession() {
    if (sessionRead_) {
        return;
    }
    // Set even when no progress component is found, so the read is not tried a second time.
    sessionRead_ = true;
    if (auto* progress = gameObject().GetComponent<GameProgressManager>()) {
        previousSessionData = progress->GetPreviousSessionData();
    }
}

void GameBoardGenerator::GenerateBoard() {
    ReadPreviousSession();
    GamePlay* play = gameObject().GetComponent<GamePlay>();
    if (BoardContent.Get() == nullptr || play == nullptr || !emptyBlockTemplate) {
        return;
    }
    // The width comes from the first saved row alone. Surplus items in a longer row are dropped
    // later, because FindBlock returns null beyond the last column.
    if (previousSessionData && !previousSessionData->blockGridInfo.empty()) {
        TotalRows = static_cast<int>(previousSessionData->blockGridInfo.size());
        TotalColumns = SavedGameXml::CountItems(previousSessionData->blockGridInfo.front());
    }
    // Read the template's size from a throwaway copy (our templates are factories, not stored objects).
    engine::GameObject* probe = emptyBlockTemplate(*BoardContent);
    const glm::vec2 size = engine::UIBuilder::Rect(*probe).sizeDelta();
    // Detached first, so the copy is no longer a child of BoardContent when the real cells are
    // added, whenever the engine gets round to destroying it.
    probe->transform().SetParent(nullptr, false);
    engine::Destroy(probe);
    blockHeight = static_cast<int>(size.x);
    blockWidth = static_cast<int>(size.y);
    // Half the distance between the first and the last cell centre, which centres the grid. Eight
    // columns of square 100-unit cells with a gap of 5 give -(105 * 7 / 2) = -367 in whole units,
    // and the last cell lands at 368.
    startPosx = -(((blockSpace + blockHeight) * (TotalColumns - 1)) / 2);
    startPosy = ((TotalRows - 1) * (blockSpace + blockWidth)) / 2;

    // Created before the cells, the background is an earlier sibling and is drawn behind them.
    if (blockPanel) {
        engine::GameObject* panel = blockPanel(*BoardContent);
        panel->transform().SetLocalScale(glm::vec3(0.92f));
        engine::UIBuilder::Rect(*panel).SetAnchoredPosition({0, -10});
    }
    int y = startPosy;
    for (int r = 0; r < TotalRows; ++r) {
        int x = startPosx;
        for (int c = 0; c < TotalColumns; ++c) {
            engine::GameObject* cell = GenerateNewBlock(r, c);
            engine::UIBuilder::Rect(*cell).SetAnchoredPosition(
                {static_cast<float>(x), static_cast<float>(y)});
            auto* block = cell->GetComponent<Block>();
            if (engine::Transform* first = cell->transform().GetChild(0)) {
                block->blockImage = first->gameObject().GetComponent<engine::Image>();
            }
            block->rowID = r;
            block->columnID = c;
            play->blockGrid.emplace_back(block);
            x += blockWidth + blockSpace;
            cellIndex += 1;
        }
        y -= blockHeight + blockSpace;
    }
    // The saved game stays until this game ends, so a kill right after the resume loses nothing.
    SetupPreviousSessionBoard();
}

engine::GameObject* GameBoardGenerator::GenerateNewBlock(int rowIndex, int columnIndex) {
    engine::GameObject* cell = emptyBlockTemplate(*BoardContent);
    auto& rect = engine::UIBuilder::Rect(*cell);
    rect.SetSizeDelta({static_cast<float>(blockWidth), static_cast<float>(blockHeight)});
    cell->transform().SetLocalScale({1, 1, 1});
    cell->transform().SetAsLastSibling();
    cell->SetName("Block-" + std::to_string(rowIndex) + "-" + std::to_string(columnIndex));
    return cell;
}

void GameBoardGenerator::SetupPreviousSessionBoard() {
    GamePlay* play = gameObject().GetComponent<GamePlay>();
    if (!previousSessionData || play == nullptr) {
        return;
    }
    const auto& saved = *previousSessionData;
    for (std::size_t r = 0; r < saved.blockGridInfo.size(); ++r) {
        const auto items = SplitItems(saved.blockGridInfo[r]);
        for (std::size_t c = 0; c < items.size(); ++c) {
            const int value = NumberText::ParseLenient(items[c]);
            Block* cell = play->FindBlock(static_cast<int>(r), static_cast<int>(c));
            if (value >= 0 && cell != nullptr) {
                cell->ConvertToFilledBlock(value);
            }
        }
    }
    // Bombs come after the fill, so they have the last word on a cell that both lists name.
    if (IsBombMode(GameController::gameMode)) {
        for (const PlacedBomb& bomb : saved.placedBombInfo) {
            if (Block* cell = play->FindBlock(bomb.rowID, bomb.columnID)) {
                cell->ConvertToBomb(bomb.bombCounter);
            }
        }
    }
    if (auto* score = ScoreManager::Current()) {
        score->RestoreScore(saved.score);
    }
    play->MoveCount = saved.movesCount;
    // A resumed game keeps the rescues it has used.
    play->TotalRescueDone = saved.totalRescueDone;
    play->TotalFreeRescueDone = saved.totalFreeRescueDone;
    // The saved time is capped at the timer's maximum. A saved time of 0 or less leaves the timer
    // with the time it already has.
    if (Timer* timer = play->timeSlider.Get();
        timer != nullptr && IsTimedMode(GameController::gameMode) && saved.remainingTime > 0) {
        timer->SetTime(std::min(saved.remainingTime, timer->MaxTimeCounter));
        timer->SetTimeSlider(timer->timeRemaining);
    }
}

} // namespace blockpuzzle
