#pragma once
// SkyhopWorld: the scene "Skyhop" as the game builds it, loaded headless, with the player record fresh.
#include "BottleWorld.h"

#include "bottle/BottleGameManager.h"
#include "bottle/GamePlayControl.h"
#include "bottle/RoomDef.h"
#include "bottle/SkyhopScene.h"
#include "bottle/WorldControl.h"
#include "channel/ChannelResets.h"

namespace bottle_tests {

class SkyhopWorld : public BottleWorld {
protected:
    void SetUp() override {
        channel::ChannelResets::Register();
        BottleWorld::SetUp();
    }

    /// Loads the scene at level `level` and runs its first frames (the main menu is entered).
    void LoadSkyhop(int level = 0) {
        bottle::GameData::Instance().CurrentLevel = level;
        LoadScene(bottle::SkyhopScene::Build, bottle::SkyhopScene::NAME);
        Step(2);
        manager = bottle::BottleGameManager::Instance();
        play = bottle::GamePlayControl::Instance();
        world = bottle::WorldControl::Instance();
        bottle = bottle::BottleControl::Instance();
    }

    bottle::BottleGameManager* manager = nullptr;
    bottle::GamePlayControl* play = nullptr;
    bottle::WorldControl* world = nullptr;
};

} // namespace bottle_tests
