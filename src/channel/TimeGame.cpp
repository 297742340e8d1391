#include "channel/TimeGame.h"

#include "channel/ADManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace channel {

engine::SceneInstance<TimeGame>& TimeGame::instance() {
    static engine::SceneInstance<TimeGame> slot(engine::EInstancePolicy::Persistent);
    return slot;
}

TimeGame* TimeGame::Instance() {
    return instance().Get();
}

void TimeGame::Awake() {
    instance().Claim(*this); // the hub builds a timer on every visit; the first one keeps running
}

void TimeGame::Start() {
    time = engine::Time::time();
}

void TimeGame::FixedUpdate() {
    const double now = engine::Time::time();
    if (now - time + 1e-6 >= TargetTime) {
        time = now;
        ADManager::ShowAD("Time");
    }
}

} // namespace channel
