#include "bottle/GameSettings.h"

namespace bottle {

void GameSettings::Awake() {
    instance_ = engine::Ref<GameSettings>(this);
}

} // namespace bottle
