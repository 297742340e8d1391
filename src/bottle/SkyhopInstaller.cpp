#include "bottle/SkyhopInstaller.h"

#include "bottle/BottleGameManager.h"
#include "bottle/GamePlayControl.h"

namespace bottle {

void SkyhopInstaller::Install(GamePlayControl& gamePlay, BottleGameManager& manager) {
    gamePlay.progressControl = progress;
    manager.gamePlay = &gamePlay;
}

} // namespace bottle
