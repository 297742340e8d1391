#pragma once
// BottleGameManager: the game cycle (main menu, game play, game finish). Builds the level for the current
// level number and places the bottle, moves the level number on, grants the gem reward and decides whether
// a revive may be offered. Publishes every change of its state machine.
#include "bottle/LevelColorData.h"

#include "common/IInjectable.h"
#include "common/StateChange.h"
#include "common/StateMachine.h"
#include "common/Subject.h"
#include "common/Subscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"

#include <string>
#include <vector>

namespace bottle {

class BottleControl;
class GameData;
class GamePlayControl;
class WorldControl;

class BottleGameManager : public engine::Component, public common::IInjectable {
public:
    enum class State { MainMenu = 0, GamePlay = 1, GameFinish = 2 };
    using StateChange = common::StateChange<State>;
    /// The state's name as the log lines write it ("MainMenu", "GamePlay", "GameFinish").
    static const char* StateName(State state);

    static BottleGameManager* Instance() { return instance_.Get(); }

    engine::Ref<GamePlayControl> gamePlay;
    engine::Ref<BottleControl> bottle;
    engine::Ref<WorldControl> world;
    LevelColorData levelColors = LevelColorData::Default();
    /// Sound-group names a loudspeaker may play.
    std::vector<std::string> loudspeakerSounds;
    bool loudspeakersEnabled = true;
    /// Crashes since the scene was loaded; counted by the play controller.
    int SessionCrashed = 0;

    bool ReviveUsed() const { return reviveUsed_; }
    bool FirstBoot() const { return firstBoot_; }
    State CurrentState() const { return fsm_.State(); }
    common::Observable<StateChange>& StateChangeAsObservable() { return subjStateChange_; }
    int SessionGamesPlayed() const { return sessionGamesPlayed_; }
    /// Also counts one more game in the player data and saves it.
    void SetSessionGamesPlayed(int value);

    void StartGame();
    void BackDropClick();
    void StartLevel();
    void LevelNext();
    void LevelRestart();
    void LevelRevive();
    void GoMainMenu();
    void IncreaseLevel();
    void DecreaseLevel();
    void PlayLoudspeaker();
    /// 25, 50, 75 or 100 gems by level (×3 for a VIP player).
    int GemsReward() const;
    bool NeedRevive() const;
    bool VipModeEnabled() const;

    /// Takes the scene's play controller.
    void Inject(const common::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MainMenu_Enter();
    void GamePlay_Enter();
    void GameFinish_Enter();
    void Fsm_Changed(State state);
    void PlaceBottle(bool setStartX);

    static inline engine::SceneInstance<BottleGameManager> instance_{engine::EInstancePolicy::LastWins};
    common::StateMachine<State> fsm_;
    common::Subject<StateChange> subjStateChange_;
    common::Subscription gamePlayChanges_;
    GameData* gameData_ = nullptr;
    bool reviveUsed_ = false;
    bool firstBoot_ = false;
    int sessionGamesPlayed_ = 0;
};

} // namespace bottle
