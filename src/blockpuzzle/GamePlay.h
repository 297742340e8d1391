#pragma once
// GamePlay: the rules of one game, on the gameplay screen. Sections of GamePlay.cpp: start and lookups;
// dragging and the preview; dropping and line clears; bombs; game end and rescue; help; saving helpers.
//
// Invariants: highlightingBlocks holds only the cells of the live preview (empty cells); the cells a drop
// filled are handed to that drop's board check, so a new drag within the check's 0.1 s delay cannot wipe
// their pictures. Once a game-over path has started, further stuck-tray or bomb signals are ignored and
// no shape can be picked up.
#include "blockpuzzle/Block.h"
#include "blockpuzzle/BlockSprite.h"
#include "blockpuzzle/GameOverReason.h"
#include "blockpuzzle/PlacedBomb.h"
#include "blockpuzzle/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/input/PointerHandlers.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace blockpuzzle {

class ShapeInfo;
class Timer;

using BlockList = std::vector<engine::Ref<Block>>;

class GamePlay : public Singleton<GamePlay>,
                 public engine::IPointerDownHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    /// Every cell, row-major: row r, column c is entry r × TotalColumns + c.
    std::vector<engine::Ref<Block>> blockGrid;
    engine::Ref<ShapeInfo> currentShape;
    engine::Ref<Block> hittingBlock;
    std::vector<engine::Ref<Block>> highlightingBlocks;
    std::string blockPlaceSound = "block_place";
    std::string blockSelectSound = "block_select";
    std::string lineClear1 = "line_clear_1";
    std::string lineClear2 = "line_clear_2";
    std::string lineClear3 = "line_clear_3";
    std::string lineClear4 = "line_clear_4";
    std::string blockNotPlacedSound = "block_not_placed";
    /// Rescues per game; negative = unlimited.
    int MaxAllowedRescuePerGame = 1;
    int MaxAllowedVideoWatchRescue = 0;
    int TotalFreeRescueDone = 0;
    int TotalRescueDone = 0;
    int MoveCount = 0;
    BlockSprite BombSprite = BlockSprite::Bomb();
    engine::Ref<Timer> timeSlider;
    bool isHelpOnScreen = false;
    /// Colour index of the shape placed last (its picture's number minus 1).
    int currentID = 0;
    /// How far a dragged shape floats above the finger, in canvas units.
    float dragLift = 150.0f;

    void Start() override;
    void OnDisable() override;

    // Dragging.
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    /// Sends a held shape back to its slot (a window opened over the board, or the screen went away).
    void CancelDrag();
    bool CanPlaceShape(Block& currentHittingBlock);
    void StopHighlighting();

    // Dropping and clearing.
    void CheckBoardStatus(const std::vector<engine::Ref<Block>>& placed);
    engine::Coroutine BreakAllCompletedLines(std::vector<std::vector<engine::Ref<Block>>> breakingRows,
                                             std::vector<std::vector<engine::Ref<Block>>> breakingColumns,
                                             int placingShapeBlockCount);
    engine::Coroutine BreakThisLine(std::vector<engine::Ref<Block>> line);
    /// The row's cells left to right, or empty when any of them is not filled.
    std::vector<engine::Ref<Block>> GetEntireRow(int row) const;
    std::vector<engine::Ref<Block>> GetEntireColumn(int column) const;
    bool CanExistingBlocksPlaced(const std::vector<ShapeInfo*>& shapes) const;
    bool CheckShapeCanPlace(const Block& placingBlock, const ShapeInfo& placingBlockShape) const;

    // Bombs.
    void UpdateBlockCount();
    void PlaceAtRandomPlace();
    bool CheckRowForBombPlace(int row) const;
    void PlaceBombAtRow(int row);

    // Game end and rescue.
    void OnUnableToPlaceShape();
    void OnBombCounterOver();
    /// The countdown reached 0: the alert, then the game-over window (no rescue limit applies).
    void OnTimeOver();
    /// The game has ended: records it (RecordGameEnd) and opens the "GameOver" window, once, as soon as
    /// the screen is uncovered.
    void OnGameOver();
    /// The game has ended: stores the best score and the 10 coins, and deletes the saved game, in one
    /// transaction; once per game (later calls do nothing).
    void RecordGameEnd();
    /// True while the game has a rescue left (TotalRescueDone below MaxAllowedRescuePerGame, or no limit).
    bool IsRescueAvailable() const;
    /// True when a game ending for that reason is offered a rescue (out of moves or out of time, with
    /// a rescue left); such a game ends only when the offer is turned down.
    bool WillOfferRescue(GameOverReason reason) const;
    /// Opens the "Rescue" window for that reason as soon as the screen is uncovered (the game over when
    /// it cannot open).
    void OpenRescueOffer(GameOverReason reason);
    bool isFreeRescueAvailable() const;
    void OnRescueDone(bool isFreeRescue);
    void OnRescueDiscarded();
    void CloseRescuePopup();
    void ExecuteRescue();
    /// True from the first game-over signal on (the alert, then the game-over window).
    bool IsGameOverStarted() const { return gameOverStarted_; }
    /// True once the board is built and until a game-over path starts.
    bool IsInProgress() const { return !blockGrid.empty() && !gameOverStarted_; }

    // Help.
    /// The first-time help of the mode (its window, else the basic help); opens nothing once seen.
    void CheckForHelp();
    void ShowBasicHelp();
    /// The mode's help window is gone: the basic help follows, as soon as the screen is uncovered.
    void OnHelpPopupClosed();
    /// True while a first-time help may still open (the start's check has not run, or a mode help window
    /// is still closing with the basic help to follow): play has not begun, and the clock waits.
    bool IsHelpDue() const;
    /// True when this screen is the top window: no window the player opened (the pause window) covers it.
    bool IsUncovered() const;

    // Lookups and saving.
    Block* FindBlock(int row, int column) const;
    /// How far (world units) a held shape is drawn above the cells it would fill: its height in rows and
    /// a margin, so the shape never hides its own preview.
    float HeldShapeRise(const ShapeInfo& shape) const;
    /// The board's own scale (above 1 where it grew on a tall screen): a held shape's scale.
    float BoardScale() const;
    int TotalRows() const;
    int TotalColumns() const;
    /// Saves the game after a completed move (see GameProgressManager).
    void SaveMove();
    /// Each row's cells' blockIDs joined with ",", top row first; cells of lines being cleared read as
    /// empty.
    std::vector<std::string> RowTexts() const;
    /// The bombs on the board, leaving out those on lines being cleared.
    std::vector<PlacedBomb> BombList() const;

private:
    /// Runs `open` now when the screen is uncovered, else as soon as it is (checked every 0.1 s, scheduled
    /// under `name`). A window this screen opens by itself (a help, the rescue offer, the game over) so
    /// never lands on a window the player opened over it, whose ways out (reset, home) take down only
    /// what lies under them.
    void WhenUncovered(const std::string& name, std::function<void()> open);
    /// The cell whose hit area holds the world point (the areas tile the board, gaps included), or nullptr.
    Block* CellUnder(const glm::vec3& world) const;
    void StartGameOverPath(GameOverReason reason);
    void OpenGameOver();
    void ShowRescueOffer(GameOverReason reason);
    void SetImageToPlacingBlocks();
    glm::vec3 PointerWorld(glm::vec2 screen) const;
    void PlaySound(const std::string& clip) const;
    bool IsClearing(const Block* block) const;
    bool gameOverStarted_ = false;
    bool gameEndRecorded_ = false;
    bool gameOverOpened_ = false;
    bool helpChecked_ = false;
    /// The game's end beat the mode's best score (the game-over window celebrates it).
    bool endedWithNewBest_ = false;
    /// Cells whose line is being cleared, cell by cell; the game's record treats them as empty.
    BlockList clearing_;
};

} // namespace blockpuzzle
