#include "channel/TimeGame.h"

#include "channel/ADManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace channel {

engine::Ref<TimeGame>& TimeGame::instance() {
    static engine::Ref<TimeGame> ref;
    return ref;
}

TimeGame* TimeGame::Instance() {
    return instance().Get();
}

void TimeGame::Awake() {
    if (!instance()) {
        instance() = this;
    } else {
        engine::Destroy(&gameObject());
    }
    engine::DontDestroyOnLoad(&gameObject());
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
