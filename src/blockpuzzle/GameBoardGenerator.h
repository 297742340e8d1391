#pragma once
// GameBoardGenerator: builds the board once when the gameplay screen starts, centred on BoardContent,
// fills it from the saved game of the mode when there is one, and then deletes that saved game.
#include "blockpuzzle/Block.h"
#include "blockpuzzle/PreviousSessionData.h"
#include "blockpuzzle/Singleton.h"

#include <optional>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace blockpuzzle {

class GameBoardGenerator : public Singleton<GameBoardGenerator> {
public:
    /// Rows and columns; replaced by the saved game's when one is restored.
    int TotalRows = 8;
    int TotalColumns = 8;
    /// Gap between cells, in layout units.
    int blockSpace = 5;
    /// Parent of the board background and of every cell.
    engine::Ref<engine::Transform> BoardContent;
    /// The cell template (a Block with an image on its first child) and the board background.
    EffectTemplate emptyBlockTemplate;
    EffectTemplate blockPanel;
    int startPosx = 0;
    int startPosy = 0;
    int blockWidth = 0;
    int blockHeight = 0;
    int cellIndex = 0;
    /// The saved game of the current mode, read when the component starts; none for a new game.
    std::optional<PreviousSessionData> previousSessionData;

    void Start() override;
    /// Reads the saved game once (Start does it; GenerateBoard does it first if Start has not run yet).
    void ReadPreviousSession();
    /// Builds the board, restores the saved game into it and deletes the saved game.
    void GenerateBoard();
    /// A new cell named "Block-r-c", last among BoardContent's children.
    engine::GameObject* GenerateNewBlock(int rowIndex, int columnIndex);
    void SetupPreviousSessionBoard();

private:
    bool sessionRead_ = false;
};

} // namespace blockpuzzle
