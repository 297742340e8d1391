#include "app/SceneList.h"

#include "app/DemoScene.h"
#include "engine/core/Layers.h"

namespace app {

std::vector<engine::SceneEntry> SceneList::BuildList() {
    return {{"Demo", DemoScene::Build}};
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
