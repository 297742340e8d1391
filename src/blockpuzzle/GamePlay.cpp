/*
 * Runs one game: dragging a tray shape over the board, dropping it, clearing full lines, counting
 * down bombs, ending the game and rescuing it. Pointer events move currentShape and keep in
 * highlightingBlocks the cells a drop would fill. OnPointerUp fills them, and CheckBoardStatus
 * then scores the move, starts the clears and has the tray filled. The ending signals meet in
 * StartGameOverPath, which leads to the rescue alert or to OnGameOver. Three flags keep the stages
 * of an ending from running twice, and clearing_ keeps cells that are still being emptied out of
 * the save.
 */
#include "blockpuzzle/GamePlay.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/BlockShapeSpawner.h"
#include "blockpuzzle/CurrencyManager.h"
#include "blockpuzzle/GameBoardGenerator.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GameOver.h"
#include "blockpuzzle/GamePlayUI.h"
#include "blockpuzzle/GameProgressManager.h"
#include "blockpuzzle/InGameHelp.h"
#include "blockpuzzle/NumberText.h"
#include "blockpuzzle/PlayFeedback.h"
#include "blockpuzzle/RescueScreen.h"
#include "blockpuzzle/ScoreManager.h"
#include "blockpuzzle/ScoreRules.h"
#include "blockpuzzle/ShapeInfo.h"
#include "blockpuzzle/StackManager.h"
#include "blockpuzzle/Timer.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace blockpuzzle {

namespace {
// The scale a shape shrinks to when it goes back to the tray; while held it takes BoardScale
// instead.
constexpr float TRAY_SCALE = 0.6f;
constexpr float RETURN_SECONDS = 0.5f;
/// The room between a held shape and its preview, in rows.
constexpr float PREVIEW_MARGIN_ROWS = 0.3f;
constexpr int GAME_OVER_COINS = 10;
/// The time a rescue gives back when the time ran out.
constexpr int RESCUE_SECONDS = 30;

bool Contains(const BlockList& list, const Block* block) {
    return std::any_of(list.begin(), list.end(), [block](const auto& b) { return b.Get() == block; });
}
} // namespace

// ---- start and lookups ----

void GamePlay::Start() {
    // The board comes first: GenerateBoard fills blockGrid, and without it FindBlock finds no
    // cell.
    if (auto* board = gameObject().GetComponent<GameBoardGenerator>()) {
        board->GenerateBoard();
    }
    highlightingBlocks.clear();
    // Help waits half a second, and then until no other window covers the game. IsHelpDue answers
    // true until CheckForHelp has run.
    Invoke("CheckForHelp", 0.5f, [this] { WhenUncovered("CheckForHelp", [this] { CheckForHelp(); }); });
}

// Without a window stack nothing can cover the game, so WhenUncovered runs its action at once
// instead of waiting for ever.
bool GamePlay::IsUncovered() const {
    StackManager* stack = StackManager::Current();
    return stack == nullptr || stack->PeekWindow() == &gameObject();
}

// Runs the action now if this screen is on top, otherwise tries again every 0.1 s. The name is
// passed on with each retry, so IsInvoking can find an action that is still waiting; IsHelpDue
// relies on this for "ShowBasicHelp".
void GamePlay::WhenUncovered(const std::string& name, std::function<void()> open) {
    if (IsUncovered()) {
        open();
        return;
    }
    Invoke(name, 0.1f,
           [this, name, open = std::move(open)]() mutable { WhenUncovered(name, std::move(open)); });
}

void GamePlay::OnDisable() {
    // A screen that is switched off may not get the pointer-up event, so a held shape is sent back
    // here.
    CancelDrag();
}

// Walks the grid cell by cell, up to 64 checks on an 8 by 8 board. Null for a position off the
// board is how the placement tests notice a shape that sticks out over an edge.
Block* GamePlay::FindBlock(int row, int column) const {
    for (const auto& ref : blockGrid) {
        Block* block = ref.Get();
        if (block != nullptr && block->rowID == row && block->columnID == column) {
            return block;
        }
    }
    return nullptr;
}

// Without a board generator the size is 0, so the loops over rows and columns do nothing.
int GamePlay::TotalRows() const {
    const auto* board = gameObject().GetComponent<GameBoardGenerator>();
    return board != nullptr ? board->TotalRows : 0;
}

int GamePlay::TotalColumns() const {
    const auto* board = gameObject().GetComponent<GameBoardGenerator>();
    return board != nullptr ? board->TotalColumns : 0;
}

glm::vec3 GamePlay::PointerWorld(glm::vec2 screen) const {
    const engine::Canvas* canvas = engine::Canvas::Of(gameObject());
    return canvas != nullptr ? canvas->ScreenToWorld(screen) : glm::vec3(screen, 0.0f);
}

void GamePlay::PlaySound(const std::string& clip) const {
    if (AudioManager* audio = AudioManager::Current()) {
        audio->PlaySound(clip);
    }
}

// ---- dragging and the preview ----

void GamePlay::OnPointerDown(const engine::PointerEventData& data) {
    engine::GameObject* pressed = data.pointerCurrentRaycast.object;
    // Once a game-over path has started the tray is closed, so the score the game-over window shows and
    // stores is the final one.
    if (gameOverStarted_ || pressed == nullptr || pressed->transform().childCount() == 0) {
        return;
    }
    ShapeInfo* shape = pressed->GetComponent<ShapeInfo>();
    if (shape == nullptr || shape->ShapeBlocks.empty()) {
        return;
    }
    // Pressing another shape while one is held, for instance with a second finger, sends the first
    // one back, so a single shape is held at a time.
    if (currentShape && currentShape.Get() != shape) {
        CancelDrag();
    }
    currentShape = shape;
    // Ends a return tween that CancelDrag may have left running; it would go on pulling the shape
    // to the tray and shrinking it under the finger.
    engine::Tweens::Kill(&shape->transform());
    const glm::vec3 w = PointerWorld(data.position);
    // Held, the shape is as big as the board's cells (the board may have grown on a tall screen).
    const float held = BoardScale();
    shape->transform().SetLocalScale({held, held, 1.0f});
    shape->transform().SetPosition({w.x, w.y, 0.0f});
    PlaySound(blockSelectSound);
    if (isHelpOnScreen) {
        if (auto* help = gameObject().GetComponent<InGameHelp>()) {
            help->StopHelp();
        }
        isHelpOnScreen = false;
    }
}

void GamePlay::OnBeginDrag(const engine::PointerEventData& data) {
    if (ShapeInfo* shape = currentShape.Get()) {
        const glm::vec3 w = PointerWorld(data.position);
        shape->transform().SetPosition({w.x, w.y, shape->transform().position().z});
    }
}

void GamePlay::OnDrag(const engine::PointerEventData& data) {
    ShapeInfo* shape = currentShape.Get();
    if (shape == nullptr) {
        return;
    }
    const engine::Canvas* canvas = engine::Canvas::Of(gameObject());
    // The lift is added to a screen position, so it is multiplied by the canvas scale to look
    // equally high on every screen: a lift of 100 at a scale of 1.5 moves the point up by 150.
    const float lift = dragLift * (canvas != nullptr ? canvas->scaleFactor() : 1.0f);
    const glm::vec3 w = PointerWorld(data.position + glm::vec2(0.0f, lift));
    // The shape is drawn above the cells it would fill, so the preview stays in sight.
    const float rise = HeldShapeRise(*shape);
    shape->transform().SetPosition({w.x, w.y + rise, 0.0f});
    engine::GameObject* reference = shape->firstBlock.block.Get();
    if (reference == nullptr) {
        StopHighlighting();
        return;
    }
    // The rise is taken off again for the lookup. The shape is drawn higher than the place it aims
    // at, and the cell wanted is the one at the lifted pointer, not the one behind the drawn
    // shape.
    Block* hit = CellUnder(reference->transform().position() - glm::vec3(0.0f, rise, 0.0f));
    if (hit == nullptr) {
        StopHighlighting();
        return;
    }
    if (hit != hittingBlock.Get()) {
        hittingBlock = hit;
        CanPlaceShape(*hit);
    }
}

// The board's x scale stands for both axes; without a board the shape is held at scale 1.
float GamePlay::BoardScale() const {
    const auto* board = gameObject().GetComponent<GameBoardGenerator>();
    const engine::Transform* area = board != nullptr ? board->BoardContent.Get() : nullptr;
    return area != nullptr ? area->localScale().x : 1.0f;
}

float GamePlay::HeldShapeRise(const ShapeInfo& shape) const {
    const Block* top = FindBlock(0, 0);
    const Block* below = FindBlock(1, 0);
    // With fewer than two rows there is no distance to measure, so the shape is drawn without a
    // rise.
    if (top == nullptr || below == nullptr || shape.ShapeBlocks.empty()) {
        return 0.0f;
    }
    // Measured between two cells in world space, so the distance already includes the cell size,
    // the spacing and the board's scale.
    const float pitch = top->transform().position().y - below->transform().position().y;
    const auto [low, high] =
        std::minmax_element(shape.ShapeBlocks.begin(), shape.ShapeBlocks.end(),
                            [](const ShapeBlock& a, const ShapeBlock& b) { return a.rowID < b.rowID; });
    // Counts the rows the shape spans, wherever its numbering starts: rows 0 to 2 give 3. With the
    // margin the shape then rises by 3.3 row distances, which is 346.5 at a distance of 105.
    const int rows = high->rowID - low->rowID + 1;
    return (static_cast<float>(rows) + PREVIEW_MARGIN_ROWS) * pitch;
}

Block* GamePlay::CellUnder(const glm::vec3& world) const {
    // Each cell's hit area reaches half the spacing beyond its picture, so the areas tile the board: a
    // reference block over the gap between two cells still finds one of them (a drop there is not lost).
    const auto* board = gameObject().GetComponent<GameBoardGenerator>();
    const float halfGap = board != nullptr ? 0.5f * static_cast<float>(board->blockSpace) : 0.0f;
    for (const auto& ref : blockGrid) {
        Block* block = ref.Get();
        auto* rect = block != nullptr ? dynamic_cast<engine::RectTransform*>(&block->transform()) : nullptr;
        if (rect == nullptr) {
            continue;
        }
        const auto corners = rect->GetWorldCorners();
        const glm::vec2 size = rect->rect().size;
        // The half gap is in the cell's own units and is converted to world units by the ratio of
        // world size to local size. A half gap of 2.5 on a cell 100 wide that appears 150 wide
        // becomes 3.75. A cell without a size gets no margin, which avoids a division by zero.
        const glm::vec2 margin = size.x > 0.0f && size.y > 0.0f
                                     ? halfGap * glm::vec2(corners[2] - corners[0]) / size
                                     : glm::vec2(0.0f);
        // The lower edges belong to the cell and the upper ones do not, so a point on the border
        // of two neighbouring areas is not claimed by both.
        if (world.x >= corners[0].x - margin.x && world.x < corners[2].x + margin.x &&
            world.y >= corners[0].y - margin.y && world.y < corners[2].y + margin.y) {
            return block;
        }
    }
    return nullptr;
}

// Fills highlightingBlocks with the cells the shape would cover at this position, or leaves it
// empty when one of them is off the board or filled. OnPointerUp takes a list that is not empty as
// leave to drop, so a partial result must not stay in it.
bool GamePlay::CanPlaceShape(Block& currentHittingBlock) {
    const ShapeInfo* shape = currentShape.Get();
    const int R = currentHittingBlock.rowID;
    const int C = currentHittingBlock.columnID;
    StopHighlighting();
    if (shape == nullptr) {
        return false;
    }
    for (const ShapeBlock& b : shape->ShapeBlocks) {
        // The offsets turn a block's place in the shape into a board cell; the row offset is
        // added, the column offset subtracted. With the hit cell at row 3, column 4 and offsets 0
        // and 1, the block at shape row 0, column 1 lands on row 3, column 4, the hit cell itself.
        Block* target = FindBlock(b.rowID + R + shape->startOffsetX, b.columnID + C - shape->startOffsetY);
        if (target == nullptr || target->isFilled) {
            // The highlight pictures are set only after all blocks have passed, so at this point
            // no cell needs its picture put back.
            highlightingBlocks.clear();
            return false;
        }
        // A cell is listed once even if the shape names it twice, because the length of the list
        // later becomes the number of blocks scored.
        if (!Contains(highlightingBlocks, target)) {
            highlightingBlocks.emplace_back(target);
        }
    }
    for (const auto& ref : highlightingBlocks) {
        if (Block* block = ref.Get()) {
            block->SetHighlightImage(shape->blockImage);
        }
    }
    return true;
}

// Puts the pictures back before it empties the list, since the list is the record of which cells
// were changed.
void GamePlay::StopHighlighting() {
    for (const auto& ref : highlightingBlocks) {
        if (Block* block = ref.Get()) {
            block->StopHighlighting();
        }
    }
    hittingBlock.Reset();
    highlightingBlocks.clear();
}

// Does nothing when no shape is held, so the ending paths and OnDisable call it without checking.
// The shape is released before its tweens end, which lets the player catch it on its way back;
// OnPointerDown stops the tweens then.
void GamePlay::CancelDrag() {
    ShapeInfo* shape = currentShape.Get();
    if (shape == nullptr) {
        return;
    }
    StopHighlighting();
    engine::Tweens::LocalMove(shape->transform(), {0, 0, 0}, RETURN_SECONDS);
    engine::Tweens::Scale(shape->transform(), TRAY_SCALE, RETURN_SECONDS);
    currentShape.Reset();
}

// ---- dropping and line clears ----

void GamePlay::OnPointerUp(const engine::PointerEventData&) {
    ShapeInfo* shape = currentShape.Get();
    if (shape == nullptr) {
        return;
    }
    // No highlighted cells means the last position tested could not take the shape, or that it was
    // not over the board.
    if (highlightingBlocks.empty()) {
        CancelDrag();
        PlaySound(blockNotPlacedSound);
        return;
    }
    // Has to run while both currentShape and highlightingBlocks are still set, as it copies the
    // picture of the one into the cells of the other.
    SetImageToPlacingBlocks();
    BlockList placed;
    // The list is emptied by the swap and not by StopHighlighting: these cells now hold placed
    // blocks, and a later StopHighlighting must not touch them.
    placed.swap(highlightingBlocks);
    hittingBlock.Reset();
    engine::Destroy(&shape->gameObject());
    currentShape.Reset();
    MoveCount += 1;
    // The callback owns a copy of the list. A new drag may start within the 0.1 s and refill
    // highlightingBlocks, and this move must still be scored for its own cells.
    Invoke("CheckBoardStatus", 0.1f, [this, placed] { CheckBoardStatus(placed); });
}

void GamePlay::SetImageToPlacingBlocks() {
    const ShapeInfo* shape = currentShape.Get();
    for (const auto& ref : highlightingBlocks) {
        if (Block* block = ref.Get()) {
            block->SetBlockImage(shape->blockImage, shape->ShapeID);
        }
    }
    // The number read from the picture's name, less one and not below 0: 4 gives 3, and 0 stays 0.
    // BreakThisLine hands it to the cells it clears, so cleared lines follow the shape placed
    // last.
    currentID = std::max(0, NumberText::ParseLenient(shape->blockImage.name) - 1);
    PlaySound(blockPlaceSound);
}

// Scores a move and starts what follows from it. Only rows and columns that hold a placed cell can
// have become full, so only those are tested: a shape covering two rows and three columns leads to
// five tests.
void GamePlay::CheckBoardStatus(const BlockList& placed) {
    const int n = static_cast<int>(placed.size());
    std::vector<int> rows;
    std::vector<int> columns;
    for (const auto& ref : placed) {
        if (const Block* block = ref.Get()) {
            if (std::find(rows.begin(), rows.end(), block->rowID) == rows.end()) {
                rows.push_back(block->rowID);
            }
            if (std::find(columns.begin(), columns.end(), block->columnID) == columns.end()) {
                columns.push_back(block->columnID);
            }
        }
    }
    // Both lists are complete before anything is cleared. A drop that fills a row and a column
    // together therefore counts as two lines, although they share a cell.
    std::vector<BlockList> breakingRows;
    std::vector<BlockList> breakingColumns;
    for (int row : rows) {
        if (auto line = GetEntireRow(row); !line.empty()) {
            breakingRows.push_back(std::move(line));
        }
    }
    for (int column : columns) {
        if (auto line = GetEntireColumn(column); !line.empty()) {
            breakingColumns.push_back(std::move(line));
        }
    }
    // Told of moves that clear nothing too, with a count of 0.
    if (auto* feedback = gameObject().GetComponent<PlayFeedback>()) {
        feedback->OnMoveScored(static_cast<int>(breakingRows.size() + breakingColumns.size()));
    }
    if (!breakingRows.empty() || !breakingColumns.empty()) {
        StartCoroutine(BreakAllCompletedLines(std::move(breakingRows), std::move(breakingColumns), n));
    } else {
        // With no line to clear the tray can be filled right away; otherwise
        // BreakAllCompletedLines does it once the clears are under way.
        if (auto* spawner = BlockShapeSpawner::Current()) {
            spawner->FillShapeContainer();
        }
        if (auto* score = ScoreManager::Current()) {
            score->AddScore(n * ScoreRules::POINTS_PER_BLOCK, true);
        }
    }
    if (IsBombMode(GameController::gameMode)) {
        // The move is complete once its bombs have counted down; it is saved then.
        Invoke("UpdateBlockCount", 0.5f, [this] { UpdateBlockCount(); });
    } else {
        // If lines are breaking, this save still has the old tray, and BreakAllCompletedLines
        // saves again after filling it.
        SaveMove();
    }
}

// Clears the full lines of a move or, with a block count of 0, the middle lines of a rescue. The
// lists are taken by value because the coroutine lives on after the call; references to the
// caller's lists would dangle after the first wait.
engine::Coroutine GamePlay::BreakAllCompletedLines(std::vector<BlockList> breakingRows,
                                                   std::vector<BlockList> breakingColumns,
                                                   int placingShapeBlockCount) {
    const int k = static_cast<int>(breakingRows.size() + breakingColumns.size());
    // The cells are marked before the first wait, while they still count as filled, so that a save
    // made during the animation records them as empty.
    for (const auto* lines : {&breakingRows, &breakingColumns}) {
        for (const BlockList& line : *lines) {
            clearing_.insert(clearing_.end(), line.begin(), line.end());
        }
    }
    if (k >= 1) {
        const std::string* sounds[] = {&lineClear1, &lineClear2, &lineClear3, &lineClear4};
        // One to four lines have a sound each, and larger clears share the fourth: 6 lines give
        // min(6, 4) - 1 = 3, the last entry.
        PlaySound(*sounds[std::min(k, 4) - 1]);
        if (auto* score = ScoreManager::Current()) {
            score->AddScore(ScoreRules::LineBonus(k) + placingShapeBlockCount * ScoreRules::POINTS_PER_BLOCK,
                            true);
        }
    }
    co_await engine::NextFrame();
    for (auto& row : breakingRows) {
        StartCoroutine(BreakThisLine(row));
    }
    // Rows get a head start of 0.1 s over the columns; without rows the columns start at once.
    if (!breakingRows.empty()) {
        co_await engine::WaitSeconds(0.1);
    }
    for (auto& column : breakingColumns) {
        StartCoroutine(BreakThisLine(column));
    }
    // The line coroutines are started but not awaited, so cells may still be emptying when the
    // tray is filled.
    if (auto* spawner = BlockShapeSpawner::Current()) {
        spawner->FillShapeContainer();
    }
    if (!IsBombMode(GameController::gameMode)) {
        SaveMove(); // now with the new tray
    }
}

// Clears one cell every 0.02 s, so a line of 8 takes about 0.16 s. It holds its own copy of the
// line, as it outlives the loop that started it.
engine::Coroutine GamePlay::BreakThisLine(BlockList line) {
    for (const auto& ref : line) {
        if (Block* block = ref.Get()) {
            block->ClearBlock(currentID);
            // Removes a single entry. A cell where a row and a column cross was entered twice, so
            // it stays marked until both lines have passed it.
            if (auto it = std::find_if(clearing_.begin(), clearing_.end(),
                                       [block](const auto& c) { return c.Get() == block; });
                it != clearing_.end()) {
                clearing_.erase(it);
            }
        }
        co_await engine::WaitSeconds(0.02);
    }
}

bool GamePlay::IsClearing(const Block* block) const {
    return Contains(clearing_, block);
}

// Gives the cells from the first column to the last if the whole row is filled. One empty or
// missing cell makes the result an empty list, which CheckBoardStatus reads as a row that does not
// break.
BlockList GamePlay::GetEntireRow(int row) const {
    BlockList line;
    for (int c = 0; c < TotalColumns(); ++c) {
        Block* block = FindBlock(row, c);
        if (block == nullptr || !block->isFilled) {
            return {};
        }
        line.emplace_back(block);
    }
    return line;
}

BlockList GamePlay::GetEntireColumn(int column) const {
    BlockList line;
    for (int r = 0; r < TotalRows(); ++r) {
        Block* block = FindBlock(r, column);
        if (block == nullptr || !block->isFilled) {
            return {};
        }
        line.emplace_back(block);
    }
    return line;
}

// Tells whether at least one of the shapes fits somewhere, trying the empty cells as the hit cell
// and stopping at the first fit. Null entries are skipped, and a list without shapes gives false.
bool GamePlay::CanExistingBlocksPlaced(const std::vector<ShapeInfo*>& shapes) const {
    for (const auto& ref : blockGrid) {
        const Block* cell = ref.Get();
        if (cell == nullptr || cell->isFilled) {
            continue;
        }
        for (const ShapeInfo* shape : shapes) {
            if (shape != nullptr && CheckShapeCanPlace(*cell, *shape)) {
                return true;
            }
        }
    }
    return false;
}

// The same test as in CanPlaceShape, but without touching the highlights. The two must use the
// same offsets, or the search for a possible move would disagree with what the player can really
// drop.
bool GamePlay::CheckShapeCanPlace(const Block& placingBlock, const ShapeInfo& placingBlockShape) const {
    // A shape without blocks would pass the loop below untested and seem to fit everywhere.
    if (placingBlockShape.ShapeBlocks.empty()) {
        return false;
    }
    for (const ShapeBlock& b : placingBlockShape.ShapeBlocks) {
        const Block* target = FindBlock(b.rowID + placingBlock.rowID + placingBlockShape.startOffsetX,
                                        b.columnID + placingBlock.columnID - placingBlockShape.startOffsetY);
        if (target == nullptr || target->isFilled) {
            return false;
        }
    }
    return true;
}

// ---- bombs ----

void GamePlay::UpdateBlockCount() {
    // Copy first: a counter reaching 0 starts the game-over path, which must not disturb this walk.
    const BlockList cells = blockGrid;
    for (const auto& ref : cells) {
        if (Block* block = ref.Get(); block != nullptr && block->isBomb) {
            block->DecreaseCounter();
        }
    }
    // The new bomb is placed after the countdown, so it starts with its full 9 instead of losing
    // one on the move that brought it. The save comes last and holds both the lowered counters and
    // the new bomb.
    if (ScoreRules::ShouldPlaceBomb(MoveCount)) {
        PlaceAtRandomPlace();
    }
    SaveMove();
}

bool GamePlay::CheckRowForBombPlace(int row) const {
    int filled = 0;
    int empty = 0;
    for (int c = 0; c < TotalColumns(); ++c) {
        if (const Block* block = FindBlock(row, c)) {
            (block->isFilled ? filled : empty) += 1;
        }
    }
    // Of 8 cells, 1 to 6 may be filled; an untouched row, a full one and one with a single gap do
    // not qualify.
    return filled >= 1 && empty >= 2;
}

void GamePlay::PlaceAtRandomPlace() {
    const int rows = TotalRows();
    if (rows <= 0) {
        return;
    }
    std::vector<int> candidates;
    for (int r = 0; r < rows; ++r) {
        if (CheckRowForBombPlace(r)) {
            candidates.push_back(r);
        }
    }
    // If no row qualifies, any row is drawn. That row may be full, and PlaceBombAtRow then places
    // nothing.
    const int row = candidates.empty() ? engine::Random::Range(0, rows)
                                       : candidates[static_cast<std::size_t>(
                                             engine::Random::Range(0, static_cast<int>(candidates.size())))];
    PlaceBombAtRow(row);
}

void GamePlay::PlaceBombAtRow(int row) {
    std::vector<Block*> empty;
    for (int c = 0; c < TotalColumns(); ++c) {
        if (Block* block = FindBlock(row, c); block != nullptr && !block->isFilled) {
            empty.push_back(block);
        }
    }
    if (!empty.empty()) {
        empty[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(empty.size())))]
            ->ConvertToBomb(9);
    }
}

// ---- game end and rescue ----

void GamePlay::StartGameOverPath(GameOverReason reason) {
    // The first reason wins. Several bombs can run out in one UpdateBlockCount walk, or the time
    // can end meanwhile; later signals are dropped until ExecuteRescue lowers the flag.
    if (gameOverStarted_) {
        return;
    }
    gameOverStarted_ = true;
    CancelDrag();
    // A game that may still be rescued has not ended: its saved game stays, so a kill during the offer
    // brings the offer back. Any other end is stored now, before the alert.
    if (!WillOfferRescue(reason)) {
        RecordGameEnd();
    }
    GamePlayUI* ui = gameObject().GetComponent<GamePlayUI>();
    // ShowRescue also serves endings without an offer: time over takes this way even when the
    // rescues are used up, and a bomb takes it while some are left. Both ends have been recorded
    // above by then. Running out of moves with no rescue left goes straight to OnGameOver.
    if (ui != nullptr && (reason == GameOverReason::TIME_OVER || IsRescueAvailable())) {
        ui->ShowRescue(reason);
    } else {
        OnGameOver();
    }
}

void GamePlay::OnUnableToPlaceShape() {
    StartGameOverPath(GameOverReason::OUT_OF_MOVES);
}

void GamePlay::OnBombCounterOver() {
    StartGameOverPath(GameOverReason::BOMB_COUNTER_ZERO);
}

void GamePlay::OnTimeOver() {
    StartGameOverPath(GameOverReason::TIME_OVER);
}

void GamePlay::RecordGameEnd() {
    if (gameEndRecorded_) {
        return;
    }
    // Both StartGameOverPath and OnGameOver may lead here for the same game; the flag makes sure
    // the coins are added once.
    gameEndRecorded_ = true;
    const ScoreManager* scoreManager = ScoreManager::Current();
    const int score = scoreManager != nullptr ? scoreManager->Score : 0;
    const std::string bestKey = ScoreManager::BestScoreKey(GameController::gameMode);
    std::vector<engine::PrefsChange> changes;
    // Decided before the new best is stored, because afterwards the score would equal the stored
    // value and the test would fail. With 500 stored, 600 is a new best and 500 is not; a score of
    // 0 does not count as one.
    endedWithNewBest_ = score > 0 && score > engine::PlayerPrefs::GetInt(bestKey, 0);
    // Wider than the test above: a mode's first game stores its score even if it is 0, and an
    // equal score is written again.
    if (!engine::PlayerPrefs::HasKey(bestKey) || engine::PlayerPrefs::GetInt(bestKey, 0) <= score) {
        changes.push_back({bestKey, engine::PrefsValue(score)});
    }
    // A change without a value stands for removing the saved game.
    changes.push_back({GameProgressManager::ProgressKey(GameController::gameMode), std::nullopt});
    // The best score, the removed saved game and the coins are stored in one transaction, so a
    // kill in between cannot leave the coins paid and the game still there to resume.
    CurrencyManager::Instance()->AddCoinBalance(GAME_OVER_COINS, changes);
}

void GamePlay::OnGameOver() {
    // Also reached when an offer is declined or cannot be shown, where the end has not been
    // recorded yet. After an ending that is already recorded, RecordGameEnd returns at once.
    gameOverStarted_ = true;
    CancelDrag();
    RecordGameEnd();
    WhenUncovered("OpenGameOver", [this] { OpenGameOver(); });
}

void GamePlay::OpenGameOver() {
    // A game ends once; a second signal (the offer's countdown and the back key together) opens nothing.
    if (gameOverOpened_) {
        return;
    }
    gameOverOpened_ = true;
    StackManager* stack = StackManager::Current();
    engine::GameObject* window = stack != nullptr ? stack->SpawnUIScreen("GameOver", true) : nullptr;
    if (window == nullptr) {
        return;
    }
    if (auto* over = window->GetComponent<GameOver>()) {
        const ScoreManager* score = ScoreManager::Current();
        over->SetLevelScore(score != nullptr ? score->Score : 0, endedWithNewBest_);
    }
}

// A negative maximum means no limit. With a maximum of 1, the rescue is available at 0 done and
// gone at 1.
bool GamePlay::IsRescueAvailable() const {
    return MaxAllowedRescuePerGame < 0 || TotalRescueDone < MaxAllowedRescuePerGame;
}

// False for a bomb that ran out, whatever rescues are left, which makes StartGameOverPath record
// that end before the alert.
bool GamePlay::WillOfferRescue(GameOverReason reason) const {
    return reason != GameOverReason::BOMB_COUNTER_ZERO && IsRescueAvailable();
}

void GamePlay::OpenRescueOffer(GameOverReason reason) {
    WhenUncovered("OpenRescueOffer", [this, reason] { ShowRescueOffer(reason); });
}

void GamePlay::ShowRescueOffer(GameOverReason reason) {
    StackManager* stack = StackManager::Current();
    engine::GameObject* window = stack != nullptr ? stack->SpawnUIScreen("Rescue", true) : nullptr;
    RescueScreen* rescue = window != nullptr ? window->GetComponent<RescueScreen>() : nullptr;
    // If the offer cannot be shown the game ends here; otherwise it would stay stuck with its tray
    // closed and no window to answer.
    if (rescue == nullptr) {
        OnGameOver();
        return;
    }
    rescue->SetReason(reason);
}

bool GamePlay::isFreeRescueAvailable() const {
    return MaxAllowedVideoWatchRescue < 0 || TotalFreeRescueDone < MaxAllowedVideoWatchRescue;
}

void GamePlay::OnRescueDone(bool isFreeRescue) {
    // A game whose end is stored (best score, coins, no saved game) is over: nothing rescues it.
    if (gameEndRecorded_) {
        return;
    }
    (isFreeRescue ? TotalFreeRescueDone : TotalRescueDone) += 1;
    CloseRescuePopup();
    // The used rescue is counted before this delayed call, so the count is up to date when
    // ExecuteRescue saves the game.
    Invoke("ExecuteRescue", 0.5f, [this] { ExecuteRescue(); });
}

void GamePlay::OnRescueDiscarded() {
    // Closed first, because OnGameOver waits until this screen is on top before it opens its own
    // window.
    CloseRescuePopup();
    OnGameOver();
}

void GamePlay::CloseRescuePopup() {
    // Only the offer itself: any other window on top is not this call's to close.
    if (StackManager* stack = StackManager::Current(); stack != nullptr && stack->TopIs("Rescue")) {
        stack->CloseTopWindow();
    }
}

void GamePlay::ExecuteRescue() {
    const GamePlayUI* ui = gameObject().GetComponent<GamePlayUI>();
    const GameOverReason reason = ui != nullptr ? ui->currentGameOverReson : GameOverReason::OUT_OF_MOVES;
    // Opens the tray again in OnPointerDown and lets a new ending be signalled.
    gameOverStarted_ = false;
    if (reason == GameOverReason::OUT_OF_MOVES) {
        // The first of the three middle lines, with the fraction cut off: 8 columns give 8 * 0.5 -
        // 1.5 = 2.5, so columns 2, 3 and 4 are cleared; 9 columns give 3, so columns 3, 4 and 5.
        const int c0 = static_cast<int>(TotalColumns() * 0.5 - 1.5);
        const int r0 = static_cast<int>(TotalRows() * 0.5 - 1.5);
        std::vector<BlockList> rows;
        std::vector<BlockList> columns;
        for (int i = 0; i < 3; ++i) {
            BlockList row;
            BlockList column;
            for (int c = 0; c < TotalColumns(); ++c) {
                // Cells are taken whether filled or not, unlike in GetEntireRow, since a rescue
                // clears the middle lines as they are.
                if (Block* block = FindBlock(r0 + i, c)) {
                    row.emplace_back(block);
                }
            }
            for (int r = 0; r < TotalRows(); ++r) {
                if (Block* block = FindBlock(r, c0 + i)) {
                    column.emplace_back(block);
                }
            }
            rows.push_back(std::move(row));
            columns.push_back(std::move(column));
        }
        // Three rows and three columns count as six lines. With 0 placed blocks the score gets the
        // line bonus alone.
        StartCoroutine(BreakAllCompletedLines(std::move(rows), std::move(columns), 0));
    } else if (reason == GameOverReason::BOMB_COUNTER_ZERO && IsBombMode(GameController::gameMode)) {
        for (const auto& ref : blockGrid) {
            if (Block* block = ref.Get(); block != nullptr && block->isBomb && block->bombCounter <= 1) {
                block->SetCounter(block->bombCounter + 4);
            }
        }
        for (const auto& ref : blockGrid) {
            if (Block* block = ref.Get(); block != nullptr && block->isBomb) {
                block->DecreaseCounter();
            }
        }
    } else if (reason == GameOverReason::TIME_OVER) {
        if (Timer* timer = timeSlider.Get()) {
            // The time is added before the timer resumes, so it does not start again with nothing
            // left.
            timer->AddSeconds(RESCUE_SECONDS);
            timer->SetTimeSlider(timer->timeRemaining);
            timer->ResumeTimer();
        }
    }
    // Cells being cleared are recorded as empty, so the rescued board is what a kill now resumes.
    SaveMove();
}

// ---- help ----

void GamePlay::CheckForHelp() {
    helpChecked_ = true;
    const GameMode mode = GameController::gameMode;
    // These three modes have a help of their own, which comes first; the basic help follows
    // through OnHelpPopupClosed. CLASSIC and CHALLENGE go straight to the basic help.
    if (mode == GameMode::TIMED || mode == GameMode::BLAST || mode == GameMode::ADVANCE) {
        if (engine::PlayerPrefs::GetInt(InGameHelp::HelpShownKey(mode), 0) == 0) {
            auto* help = gameObject().GetComponent<InGameHelp>();
            (help != nullptr ? help : gameObject().AddComponent<InGameHelp>())->StartHelp();
            return;
        }
    }
    ShowBasicHelp();
}

void GamePlay::ShowBasicHelp() {
    if (engine::PlayerPrefs::GetInt(InGameHelp::BASIC_HELP_KEY, 0) != 0) {
        return;
    }
    auto* help = gameObject().GetComponent<InGameHelp>();
    (help != nullptr ? help : gameObject().AddComponent<InGameHelp>())->ShowBasicHelp();
}

void GamePlay::OnHelpPopupClosed() {
    // The help window may still be closing at this moment, so the basic help waits until the game
    // is on top again.
    WhenUncovered("ShowBasicHelp", [this] { ShowBasicHelp(); });
}

bool GamePlay::IsHelpDue() const {
    // Help is still to come if the check has not run yet, or if the basic help is waiting in
    // WhenUncovered under this name.
    if (!helpChecked_ || IsInvoking("ShowBasicHelp")) {
        return true;
    }
    // The mode's help window closes over 0.2 s; the basic help opens when it is gone.
    const auto* help = gameObject().GetComponent<InGameHelp>();
    const engine::GameObject* window = help != nullptr ? help->helpObject.Get() : nullptr;
    return window != nullptr && !window->IsDestroyed();
}

// ---- saving helpers ----

void GamePlay::SaveMove() {
    if (auto* progress = gameObject().GetComponent<GameProgressManager>()) {
        progress->SaveIfInProgress(engine::EDurability::ProcessCrash);
    }
}

std::vector<std::string> GamePlay::RowTexts() const {
    std::vector<std::string> rows;
    const int columns = TotalColumns();
    for (int r = 0; r < TotalRows(); ++r) {
        std::string row;
        for (int c = 0; c < columns; ++c) {
            // Relies on GenerateBoard appending the cells row by row: with 8 columns, row 2,
            // column 3 is index 2 * 8 + 3 = 19.
            const std::size_t index = static_cast<std::size_t>(r * columns + c);
            const Block* block = index < blockGrid.size() ? blockGrid[index].Get() : nullptr;
            // Missing cells and cells being cleared are written as -1, which
            // SetupPreviousSessionBoard leaves empty because it fills a cell only for values from
            // 0 up.
            const int id = block != nullptr && !IsClearing(block) ? block->blockID : -1;
            row += (c > 0 ? "," : "") + std::to_string(id);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<PlacedBomb> GamePlay::BombList() const {
    std::vector<PlacedBomb> bombs;
    for (const auto& ref : blockGrid) {
        // A bomb that is being cleared is left out; otherwise a resumed game would put it back
        // into a cell that RowTexts records as empty.
        if (const Block* block = ref.Get(); block != nullptr && block->isBomb && !IsClearing(block)) {
            bombs.emplace_back(block->rowID, block->columnID, block->bombCounter);
        }
    }
    return bombs;
}

} // namespace blockpuzzle
