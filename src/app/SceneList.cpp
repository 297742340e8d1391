#include "app/SceneList.h"

#include "app/DemoScene.h"
#include "blockpuzzle/PuzzScene.h"
#include "demo/AnimDemoScene.h"
#include "demo/PhysicsDemoScene.h"
#include "demo/RenderDemoScene.h"
#include "demo/UIDemoScene.h"
#include "engine/core/Layers.h"
#include "hub/ComingSoonScene.h"
#include "hub/HubScene.h"

namespace app {

std::vector<engine::SceneEntry> SceneList::BuildList() {
    // 0 to 4 are the game's scenes (the hub loads them by these names and indices); the engine's showcase
    // scenes follow, reachable with --scene NAME.
    return {
        {hub::HubScene::NAME, hub::HubScene::Build},
        {"Skyhop", hub::ComingSoonScene::Builder("瓶子翻转", "Bottle Flip")},
        {blockpuzzle::PuzzScene::NAME, blockpuzzle::PuzzScene::Build},
        {"GameScene", hub::ComingSoonScene::Builder("合成球球", "Merge Balls")},
        {"PhysicsLevels", hub::ComingSoonScene::Builder("物理谜题", "Physics Puzzles")},
        {"Demo", DemoScene::Build},
        {demo::RenderDemoScene::NAME, demo::RenderDemoScene::Build},
        {demo::UIDemoScene::NAME, demo::UIDemoScene::Build},
        {demo::AnimDemoScene::NAME, demo::AnimDemoScene::Build},
        {demo::PhysicsDemoScene::NAME, demo::PhysicsDemoScene::Build},
    };
}

void SceneList::DefineLayers() {
    engine::Layers::Reset();
    engine::Layers::Define(GROUND_LAYER, "Ground");
    engine::Layers::Define(IGNORE_COLLISION_LAYER, "IgnoreCollision");
    engine::Layers::Define(PLAYER_LAYER, "Player");
}

void SceneList::Install() {
    DefineLayers();
    engine::SceneManager::SetBuildList(BuildList());
}

} // namespace app
