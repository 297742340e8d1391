#pragma once
// GameProgressManager: the saved game of the current mode, an XML text under "GameProgress" + mode.
// The game is saved after every completed move (a placed shape with its clears and, in the bomb modes,
// its bomb count), when the application goes to the background or quits, and when the player leaves
// through the pause window's home button; only a game with a move in it and not over. A restored game
// stays saved until it ends: the game's end deletes it in the transaction that stores its best score and
// coins, so a kill at any moment resumes the last completed move.
#include "blockpuzzle/PreviousSessionData.h"

#include "engine/core/Component.h"
#include "engine/data/PrefsStore.h"

#include <optional>
#include <string>

namespace blockpuzzle {

class GameProgressManager : public engine::Component {
public:
    /// The text asset the saved game is written into.
    static constexpr const char* TEMPLATE_PATH = "blockpuzzle/BoardTemplate";

    /// The preference key of the mode's saved game.
    static std::string ProgressKey(GameMode mode);
    /// The saved game of the current mode; none when there is none or it cannot be read (logged).
    std::optional<PreviousSessionData> GetPreviousSessionData() const;
    /// Deletes the saved game of the current mode.
    void ClearProgress();
    /// Writes the game on this screen; false (logged) when the template is missing or unusable.
    /// A move's save passes ProcessCrash: it survives a killed process at no sync's cost; leaving the game
    /// (pause, quit, home) syncs to the disk.
    bool SaveGame(engine::EDurability durability = engine::EDurability::PowerLoss);
    /// Saves when a game with a move in it is in progress and not over; true when saved.
    bool SaveIfInProgress(engine::EDurability durability = engine::EDurability::PowerLoss);

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

} // namespace blockpuzzle
