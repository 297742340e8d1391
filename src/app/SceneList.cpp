/*
 * Ties the scenes, layers, resets and sounds together for the engine. Install is the entry point:
 * it registers resets, sounds and components, defines the layers and hands over the build list.
 * Nothing is built at that point; the list holds builder functions that run when a scene is
 * loaded. For the scenes wrapped in WithSounds, a load also starts their sounds and waits for
 * them. PrepareGameSounds shortens one such wait by starting early.
 */
#include "app/SceneList.h"

#include "app/DemoScene.h"
#include "app/ReferenceScreen.h"
#include "blockpuzzle/BlockPuzzleComponents.h"
#include "blockpuzzle/PuzzResets.h"
#include "blockpuzzle/PuzzScene.h"
#include "blockpuzzle/PuzzSounds.h"
#include "bottle/BottleResets.h"
#include "bottle/BottleSounds.h"
#include "bottle/SkyhopScene.h"
#include "channel/ChannelResets.h"
#include "demo/AnimDemoScene.h"
#include "demo/DemoComponents.h"
#include "demo/DemoSounds.h"
#include "demo/PhysicsDemo3DScene.h"
#include "demo/PhysicsDemoScene.h"
#include "demo/RenderDemoScene.h"
#include "demo/UIDemoScene.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Layers.h"
#include "engine/core/ResetRegistry.h"
#include "hub/HubComponents.h"
#include "hub/HubResets.h"
#include "hub/HubScene.h"
#include "hub/HubSounds.h"
#include "merge/MergeComponents.h"
#include "merge/MergeResets.h"
#include "merge/MergeScene.h"
#include "merge/MergeSounds.h"
#include "physicslevels/PhysicsLevelComponents.h"
#include "physicslevels/PhysicsLevelSounds.h"
#include "physicslevels/PhysicsLevelsScene.h"

namespace app {

namespace {
// A scene whose sounds are made while it is built, on the clip library's workers, and are all made when
// the load ends: no frame of the scene makes or waits for one.
engine::SceneEntry WithSounds(std::string name, void (*prepare)(),
                              std::function<void(engine::Scene&)> build) {
    // The entry keeps its own copy of the function pointer and of the builder, because the lambda
    // runs long after this call has returned.
    return {std::move(name), [prepare, build = std::move(build)](engine::Scene& scene) {
                // The order matters: starting the sounds first lets the workers run while the
                // scene is built, and waiting last leaves only the remainder to wait for.
                prepare();
                build(scene);
                engine::AudioClipLibrary::WaitUntilPrepared();
            }};
}
} // namespace

// A scene's place in this list is its build index, so inserting or moving one of the first five
// entries would change the numbers the hub loads. Add new scenes at the end.
std::vector<engine::SceneEntry> SceneList::BuildList() {
    // 0 to 4 are the game's scenes (the hub loads them by these names and indices); the engine's showcase
    // scenes follow, reachable with --scene NAME.
    return {
        {hub::HubScene::NAME, hub::HubScene::Build},
        WithSounds(bottle::SkyhopScene::NAME, bottle::BottleSounds::Prepare, bottle::SkyhopScene::Build),
        WithSounds(blockpuzzle::PuzzScene::NAME, blockpuzzle::PuzzSounds::Prepare,
                   blockpuzzle::PuzzScene::Build),
        WithSounds(merge::MergeScene::NAME, merge::MergeSounds::Prepare, merge::MergeScene::Build),
        WithSounds(physicslevels::PhysicsLevelsScene::NAME, physicslevels::PhysicsLevelsScene::PrepareSounds,
                   physicslevels::PhysicsLevelsScene::Build),
        {"Demo", DemoScene::Build},
        {demo::RenderDemoScene::NAME, demo::RenderDemoScene::Build},
        {demo::UIDemoScene::NAME, demo::UIDemoScene::Build},
        WithSounds(demo::AnimDemoScene::NAME, demo::DemoSounds::Prepare, demo::AnimDemoScene::Build),
        {demo::PhysicsDemoScene::NAME, demo::PhysicsDemoScene::Build},
        {demo::PhysicsDemo3DScene::NAME, demo::PhysicsDemo3DScene::Build},
    };
}

void SceneList::DefineLayers() {
    // Reset comes first so that a second run in the same process starts from the built-in table
    // before naming slots 8, 9 and 10.
    engine::Layers::Reset();
    engine::Layers::Define(GROUND_LAYER, "Ground");
    engine::Layers::Define(IGNORE_COLLISION_LAYER, "IgnoreCollision");
    engine::Layers::Define(PLAYER_LAYER, "Player");
}

void SceneList::RegisterResets() {
    // The screen size is shared static state; this puts back the reference size, so a size set
    // during one run does not carry into the next.
    engine::ResetRegistry::Add("app.reference-screen", [] {
        ReferenceScreen::SetScreenSize({ReferenceScreen::WIDTH, ReferenceScreen::HEIGHT});
    });
    channel::ChannelResets::Register();
    hub::HubResets::Register();
    blockpuzzle::PuzzResets::Register();
    bottle::BottleResets::Register();
    merge::MergeResets::Register();
}

void SceneList::RegisterSounds() {
    hub::HubSounds::Register();
    bottle::BottleSounds::Register();
    blockpuzzle::PuzzSounds::Register();
    merge::MergeSounds::Register();
    physicslevels::PhysicsLevelSounds::Register();
    demo::DemoSounds::Register();
}

void SceneList::Install() {
    RegisterResets();
    RegisterSounds();
    hub::RegisterHubComponents();
    blockpuzzle::RegisterBlockPuzzleComponents();
    merge::RegisterMergeComponents();
    physicslevels::RegisterPhysicsLevelComponents();
    demo::RegisterDemoComponents();
    DefineLayers();
    engine::SceneManager::SetBuildList(BuildList());
}

void SceneList::PrepareGameSounds() {
    // Only the block puzzle's sounds are started here, without waiting. The other wrapped scenes
    // start theirs when they load, and the puzzle's own load calls Prepare again before it waits.
    blockpuzzle::PuzzSounds::Prepare();
}

} // namespace app
