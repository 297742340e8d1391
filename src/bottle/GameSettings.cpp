/*
 * Claims the shared instance slot when the scene's component awakes.
 */
#include "bottle/GameSettings.h"

namespace bottle {

void GameSettings::Awake() {
    instance_.Claim(*this);
}

} // namespace bottle
