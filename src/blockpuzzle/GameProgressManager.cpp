/*
 * Turns the running game into one preference text per mode and back again. Saving gathers the
 * state from the GamePlay on the same object, the current spawner and the score manager, has
 * SavedGameXml write it into the template, and stores the result; loading reads the same key and
 * parses it. The key follows GameController::gameMode at the moment of the call, so the mode must
 * stay the same while a game can still be saved, resumed or cleared.
 */
#include "blockpuzzle/GameProgressManager.h"

#include "blockpuzzle/BlockShapeSpawner.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/SavedGameXml.h"
#include "blockpuzzle/ScoreManager.h"
#include "blockpuzzle/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"

namespace blockpuzzle {

std::string GameProgressManager::ProgressKey(GameMode mode) {
    return "GameProgress" + GameModeName(mode);
}

std::optional<PreviousSessionData> GameProgressManager::GetPreviousSessionData() const {
    const std::string text = engine::PlayerPrefs::GetString(ProgressKey(GameController::gameMode));
    // Empty text means no saved game, so nothing is logged or deleted.
    if (text.empty()) {
        return std::nullopt;
    }
    std::string why;
    auto data = SavedGameXml::Read(text, GameController::gameMode, &why);
    if (!data) {
        // It can never be resumed; the new game's first move would overwrite it anyway.
        engine::Log::Warning("[GameProgressManager] saved game unreadable, starting a new game: " + why);
        engine::PlayerPrefs::DeleteKey(ProgressKey(GameController::gameMode));
    }
    return data;
}

void GameProgressManager::ClearProgress() {
    engine::PlayerPrefs::DeleteKey(ProgressKey(GameController::gameMode));
}

bool GameProgressManager::SaveGame(engine::EDurability durability) {
    GamePlay* play = gameObject().GetComponent<GamePlay>();
    const BlockShapeSpawner* spawner = BlockShapeSpawner::Current();
    const ScoreManager* score = ScoreManager::Current();
    // Without a board there is nothing to save, while a missing spawner or score manager only
    // leaves the shape list empty or the score at 0.
    if (play == nullptr) {
        return false;
    }
    SavedGameSnapshot game;
    game.mode = GameController::gameMode;
    game.rows = play->RowTexts();
    game.shapeInfo = spawner != nullptr ? spawner->GetAllOnBoardShapeNames() : std::string();
    game.score = score != nullptr ? score->Score : 0;
    game.totalRescueDone = play->TotalRescueDone;
    game.totalFreeRescueDone = play->TotalFreeRescueDone;
    game.bombs = play->BombList();
    game.movesCount = play->MoveCount;
    // Without a timer, remainingTime keeps the snapshot's own default.
    if (const Timer* timer = play->timeSlider.Get()) {
        game.remainingTime = timer->GetRemainingTime();
    }
    const auto templateText = engine::Resources::LoadText(TEMPLATE_PATH);
    // Set beforehand because Write, which gets why to report its own reason, is not called when
    // the template is missing.
    std::string why = "the text asset BoardTemplate is missing";
    const auto text = templateText ? SavedGameXml::Write(*templateText, game, &why) : std::nullopt;
    if (!text) {
        engine::Log::Error("[GameProgressManager] game not saved: " + why);
        return false;
    }
    return engine::PlayerPrefs::Apply({{ProgressKey(game.mode), engine::PrefsValue(*text)}}, durability);
}

bool GameProgressManager::SaveIfInProgress(engine::EDurability durability) {
    const GamePlay* play = gameObject().GetComponent<GamePlay>();
    // A board without a move returns here and leaves the stored text as it was.
    if (play == nullptr || !play->IsInProgress() || play->MoveCount <= 0) {
        return false;
    }
    return SaveGame(durability);
}

void GameProgressManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveIfInProgress();
    }
}

void GameProgressManager::OnApplicationQuit() {
    SaveIfInProgress();
}

} // namespace blockpuzzle
