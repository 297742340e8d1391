// BottleGameManager's sections: life cycle, the cycle's states, level operations, rewards and switches.
#include "bottle/BottleGameManager.h"

#include "bottle/BottleControl.h"
#include "bottle/CameraFollow.h"
#include "bottle/Constants.h"
#include "bottle/GameData.h"
#include "bottle/GamePlayControl.h"
#include "bottle/GameSettings.h"
#include "bottle/GameTitle.h"
#include "bottle/WorldControl.h"
#include "common/DiContainer.h"

#include "engine/audio/SoundGroupManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace bottle {

namespace {
constexpr float LOUDSPEAKER_LOCK_SECONDS = 10.0f;
} // namespace

const char* BottleGameManager::StateName(State state) {
    switch (state) {
    case State::MainMenu:
        return "MainMenu";
    case State::GamePlay:
        return "GamePlay";
    case State::GameFinish:
        return "GameFinish";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// ---- life cycle ----------------------------------------------------------------------------------------

void BottleGameManager::Inject(const common::DiContainer& container) {
    // Has to happen before Awake, which subscribes to gamePlay. Without that subscription the play
    // controller's Finish would not move this cycle to GameFinish.
    gamePlay = &container.Resolve<GamePlayControl>();
}

// The handlers are set up before Start makes the first state change, so entering MainMenu already
// finds them.
void BottleGameManager::Awake() {
    instance_.Claim(*this);
    fsm_.On(State::MainMenu, {.enter = [this] { MainMenu_Enter(); }});
    fsm_.On(State::GamePlay, {.enter = [this] { GamePlay_Enter(); }});
    fsm_.On(State::GameFinish, {.enter = [this] { GameFinish_Enter(); }});
    fsm_.Changed().Subscribe(this, [this](State s) { Fsm_Changed(s); });
    gameData_ = &GameData::Instance();
    if (GamePlayControl* play = gamePlay.Get()) {
        gamePlayChanges_ =
            play->StateChangeAsObservable().Subscribe([this](const GamePlayControl::StateChange& c) {
                if (c.newState == GamePlayControl::State::Finish) {
                    fsm_.ChangeState(State::GameFinish);
                }
            });
        gamePlayChanges_.AddTo(this);
    }
    reviveUsed_ = false;
    // Taken once, before this session adds to GamesPlayed, so FirstBoot() keeps its answer after
    // games have been counted.
    firstBoot_ = gameData_->GamesPlayed == 0;
}

void BottleGameManager::Start() {
    fsm_.ChangeState(State::MainMenu);
}

void BottleGameManager::OnDestroy() {
    gamePlayChanges_.Dispose();
    instance_.Release(*this);
}

// ---- the cycle's states --------------------------------------------------------------------------------

void BottleGameManager::MainMenu_Enter() {
    engine::Log::Warning("Current time scale = {}", engine::Time::timeScale());
    // Entering the menu builds the level and places the bottle, so the scene behind the title is
    // ready to play.
    StartLevel();
}

void BottleGameManager::GamePlay_Enter() {
    engine::Log::Info("GamePlay_Enter...");
    if (GamePlayControl* play = gamePlay.Get()) {
        play->RunGame();
    }
    if (GameTitle* title = GameTitle::Instance()) {
        title->Hide();
    }
}

// Entering this state only logs. LevelNext, LevelRestart and LevelRevive are the ways on from
// here.
void BottleGameManager::GameFinish_Enter() {
    engine::Log::Warning("[GameManager] Game finished enter - TIME SCALE == 0");
}

void BottleGameManager::Fsm_Changed(State state) {
    engine::Log::Info("[GameManagerFSM] OnChange: {}", StateName(state));
    // Subscribers get the previous state together with the new one.
    subjStateChange_.OnNext({fsm_.LastState(), state});
}

// ---- level operations ----------------------------------------------------------------------------------

void BottleGameManager::StartGame() {
    // The state changes before the kick, so the tap that starts the game is also the first flip.
    fsm_.ChangeState(State::GamePlay);
    if (BottleControl* b = bottle.Get()) {
        b->Kick();
    }
}

void BottleGameManager::BackDropClick() {
    // HasState rules out a click that arrives before the first state has been set.
    if (fsm_.State() == State::MainMenu && fsm_.HasState()) {
        StartGame();
    }
}

// With setStartX the distance is measured from the checkpoint used here; without it, as after a
// revive, it goes on from the level's original start. startX must be set before ReviveAtPosition,
// which publishes the distance, and the camera aligns last because the bottle has moved by then.
void BottleGameManager::PlaceBottle(bool setStartX) {
    WorldControl* w = world.Get();
    BottleControl* b = bottle.Get();
    if (w == nullptr || b == nullptr) {
        return;
    }
    if (setStartX) {
        b->startX = w->LastCheckpoint().x;
    }
    b->ReviveAtPosition(w->LastCheckpoint());
    if (CameraFollow* camera = CameraFollow::Instance()) {
        camera->Align();
    }
}

void BottleGameManager::StartLevel() {
    reviveUsed_ = false;
    // The scene is set up first because PlaceBottle reads its LastCheckpoint.
    if (WorldControl* w = world.Get()) {
        w->SetupScene();
    }
    PlaceBottle(true);
}

void BottleGameManager::LevelNext() {
    reviveUsed_ = false;
    // The number moves on before StartLevel, so the scene is built for the new level.
    IncreaseLevel();
    StartLevel();
    GoMainMenu();
}

void BottleGameManager::LevelRestart() {
    reviveUsed_ = false;
    if (WorldControl* w = world.Get()) {
        w->RestartLevel();
    }
    PlaceBottle(true);
    GoMainMenu();
}

void BottleGameManager::LevelRevive() {
    // Blocks another offer in NeedRevive until a level is started or restarted. The bottle keeps
    // its startX and the game goes directly back to GamePlay without passing through the menu.
    reviveUsed_ = true;
    if (WorldControl* w = world.Get()) {
        w->ReviveLevel();
    }
    PlaceBottle(false);
    fsm_.ChangeState(State::GamePlay);
}

void BottleGameManager::GoMainMenu() {
    fsm_.ChangeState(State::MainMenu);
}

void BottleGameManager::IncreaseLevel() {
    WorldControl* w = WorldControl::Instance();
    const int count = w != nullptr ? w->RandomLevelsCount() : 0;
    // Level numbers start at 0, so with 10 levels 8 becomes 9 and 9 stays. Without a world the
    // count is 0 and the number never rises.
    if (gameData_->CurrentLevel < count - 1) {
        gameData_->CurrentLevel += 1;
        gameData_->Save();
    }
}

void BottleGameManager::DecreaseLevel() {
    // Stops at level 0; nothing is saved when the number does not change.
    if (gameData_->CurrentLevel > 0) {
        gameData_->CurrentLevel -= 1;
        gameData_->Save();
    }
}

// ---- rewards and switches ------------------------------------------------------------------------------

void BottleGameManager::PlayLoudspeaker() {
    if (!loudspeakersEnabled || loudspeakerSounds.empty()) {
        return;
    }
    // The upper bound must be exclusive, since i is used directly as an index into the list.
    const int i = engine::Random::Range(0, static_cast<int>(loudspeakerSounds.size()));
    if (auto* sounds = engine::SoundGroupManager::Instance()) {
        sounds->Play(loudspeakerSounds[static_cast<std::size_t>(i)], 1.0f);
    }
    // Further calls are ignored until the delayed call switches the flag back on after 10 seconds.
    loudspeakersEnabled = false;
    Invoke("LoudspeakersOn", LOUDSPEAKER_LOCK_SECONDS, [this] { loudspeakersEnabled = true; });
}

int BottleGameManager::GemsReward() const {
    const int level = gameData_->CurrentLevel;
    // Levels 0 to 4 give 25, 5 to 29 give 50, 30 to 59 give 75 and from 60 on 100. The VIP factor
    // multiplies that, so level 10 pays 150.
    const int gems = level < 5 ? 25 : level < 30 ? 50 : level < 60 ? 75 : 100;
    return gameData_->IsVip ? gems * Constants::VIP_LEVEL_UP_REWARD_COEF : gems;
}

bool BottleGameManager::NeedRevive() const {
    const GameSettings* settings = GameSettings::Instance();
    const BottleControl* b = bottle.Get();
    // A revive needs at least five landings since the bottle was last placed, because
    // ReviveAtPosition sets the count back to 0. Without settings or a bottle the answer is no.
    return settings != nullptr && settings->ReviveEnabled() && !reviveUsed_ && b != nullptr &&
           b->TotalLanded() > 4;
}

bool BottleGameManager::VipModeEnabled() const {
    const GameSettings* settings = GameSettings::Instance();
    // The player data's switch, the game settings' switch and the player's VIP status must all
    // agree; missing settings count as off.
    return gameData_->VipModeEnabled() && settings != nullptr && settings->VipModeEnabled() &&
           gameData_->IsVip;
}

void BottleGameManager::SetSessionGamesPlayed(int value) {
    // The session count takes the given value, but the saved total rises by exactly one per call,
    // whatever value is. Call it once for each game.
    sessionGamesPlayed_ = value;
    gameData_->GamesPlayed += 1;
    gameData_->Save();
}

} // namespace bottle
