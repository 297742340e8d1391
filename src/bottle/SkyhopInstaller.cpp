/*
 * Fills the container and then injects the scene, in that order because injection can hand out
 * only what is already bound.
 */
#include "bottle/SkyhopInstaller.h"

#include "bottle/BottleGameManager.h"
#include "bottle/GamePlayControl.h"
#include "bottle/LevelProgressControl.h"

namespace bottle {

void SkyhopInstaller::Install(engine::Scene& scene, GamePlayControl& gamePlay, BottleGameManager& manager) {
    // Claimed here as well, so Instance() works before Awake runs.
    instance_.Claim(*this);
    container_.BindInstance(manager);
    container_.BindInstance(gamePlay);
    container_.BindShared(std::make_shared<LevelProgressControl>());
    container_.InjectInto(scene);
}

void SkyhopInstaller::Awake() {
    instance_.Claim(*this);
}

} // namespace bottle
