#pragma once
// GamePlayControl: one attempt at a level. Starts it, forwards taps to the bottle while it runs, tracks the
// progress, and ends it as won (the finish was reached) or lost (the bottle crashed). Publishes every change
// of its state machine.
#include "bottle/LevelProgressControl.h"

#include "common/IInjectable.h"
#include "common/StateChange.h"
#include "common/StateMachine.h"
#include "common/Subject.h"
#include "common/Subscription.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"

#include <memory>
#include <string>

namespace bottle {

class BottleControl;
class WorldControl;

class GamePlayControl : public engine::Component, public common::IInjectable {
public:
    enum class State { Idle = 0, Start = 1, Run = 2, Finish = 3, Undefined = 4 };
    using StateChange = common::StateChange<State>;

    static GamePlayControl* Instance() { return instance_.Get(); }

    engine::Ref<BottleControl> bottle;
    engine::Ref<WorldControl> world;
    std::string levelDoneSound = "level_done";
    std::string levelLoseSound = "level_lose";
    /// The scene's shared progress object, filled by injection (a new one of its own when none was).
    std::shared_ptr<LevelProgressControl> progressControl;

    bool IsWon() const { return isWon_; }
    State CurrentState() const { return fsm_.State(); }
    common::Observable<StateChange>& StateChangeAsObservable() { return subjStateChange_; }
    const LevelProgressControl* ProgressControl() const { return progressControl.get(); }

    /// Every entry of the game manager into game play: a new attempt.
    void RunGame();
    /// The finish trigger: won, whatever the state.
    void FinishLevel();
    /// A tap on the play backdrop: a kick while running.
    void Backdrop_PointerDown();

    /// Takes the scene's shared progress object.
    void Inject(const common::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Start_Enter();
    void Run_Enter();
    void Finish_Enter();
    void Die_Enter();
    void Fsm_Changed(State state);
    void OnBottleCrashed();

    static inline engine::SceneInstance<GamePlayControl> instance_{engine::EInstancePolicy::LastWins};
    common::StateMachine<State> fsm_;
    common::Subject<StateChange> subjStateChange_;
    engine::ScopedConnection crashed_;
    common::Subscription status_;
    bool isWon_ = false;
};

} // namespace bottle
