/*
 * Drives one attempt through a state machine. RunGame enters Start, whose handler resets the
 * attempt and moves straight on to Run; reaching the finish or crashing the bottle enters Finish.
 * isWon_ must be set before that last change, because Finish_Enter picks the sound from it. Awake
 * registers the handlers, so they are in place before Start makes the first change and connects to
 * the bottle.
 */
#include "bottle/GamePlayControl.h"

#include "bottle/BottleControl.h"
#include "bottle/BottleGameManager.h"

#include "channel/ADManager.h"
#include "common/DiContainer.h"
#include "engine/audio/SoundGroupManager.h"
#include "engine/core/Log.h"

namespace bottle {

void GamePlayControl::Inject(const common::DiContainer& container) {
    progressControl = container.ResolveShared<LevelProgressControl>();
}

void GamePlayControl::Awake() {
    instance_.Claim(*this);
    fsm_.On(State::Start, {.enter = [this] { Start_Enter(); }});
    fsm_.On(State::Run, {.enter = [this] { Run_Enter(); }});
    fsm_.On(State::Finish, {.enter = [this] { Finish_Enter(); }});
    fsm_.Changed().Subscribe(this, [this](State s) { Fsm_Changed(s); });
    // Used only when injection supplied nothing; progress kept in this object is not seen by
    // holders of the scene's shared one.
    if (!progressControl) {
        progressControl = std::make_shared<LevelProgressControl>();
    }
}

void GamePlayControl::Start() {
    // Undefined has no entry handler, so no attempt begins until RunGame is called.
    fsm_.ChangeState(State::Undefined);
    if (BottleControl* b = bottle.Get()) {
        crashed_ = b->OnBottleCrashed.Subscribe(this, [this] { OnBottleCrashed(); });
        status_ = b->BottleStatusAsObservable().Subscribe([this](const BottleControl::BottleStatus& status) {
            // Distance reported before or after the run is ignored, so the progress stays as it
            // was when the attempt ended.
            if (fsm_.State() == State::Run && progressControl) {
                progressControl->UpdateDistance(status.travelledDistance);
            }
        });
        status_.AddTo(this);
    }
}

void GamePlayControl::OnDestroy() {
    crashed_ = engine::ScopedConnection();
    status_.Dispose();
    instance_.Release(*this);
}

void GamePlayControl::RunGame() {
    fsm_.ChangeState(State::Start);
}

void GamePlayControl::FinishLevel() {
    isWon_ = true;
    fsm_.ChangeState(State::Finish);
}

void GamePlayControl::Backdrop_PointerDown() {
    if (fsm_.State() == State::Run) {
        if (BottleControl* b = bottle.Get()) {
            b->Kick();
        }
    }
}

void GamePlayControl::Start_Enter() {
    channel::ADManager::Instance().ShowYS();
    isWon_ = false;
    // The progress is reset before entering Run, since distance reports count from that moment.
    if (progressControl) {
        progressControl->Init();
    }
    fsm_.ChangeState(State::Run);
}

void GamePlayControl::Run_Enter() {
    engine::Log::Info("[GPC] Eneering run state...");
}

void GamePlayControl::Finish_Enter() {
    engine::Log::Info("[GPC] FInish... isWon:{}", isWon_ ? "True" : "False");
    if (auto* sounds = engine::SoundGroupManager::Instance()) {
        sounds->Play(isWon_ ? levelDoneSound : levelLoseSound, 1.0f);
    }
}

void GamePlayControl::Die_Enter() {
    // No state of that name exists; kept for the log line it would write.
    engine::Log::Info("Died....");
}

void GamePlayControl::Fsm_Changed(State state) {
    // Subscribers get the old state first, then the new one, as in {Run, Finish}.
    subjStateChange_.OnNext({fsm_.LastState(), state});
}

void GamePlayControl::OnBottleCrashed() {
    // The crash is counted before the state changes, so a listener reacting to Finish reads a
    // total that includes it.
    if (BottleGameManager* manager = BottleGameManager::Instance()) {
        manager->SessionCrashed += 1;
    }
    isWon_ = false;
    fsm_.ChangeState(State::Finish);
}

} // namespace bottle
