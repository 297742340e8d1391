/*
 * Paints a wall and a floor in the game manager's colours for the current level. Start finds the
 * manager; OnEnable repeats the painting, as the level may have changed since.
 */
#include "bottle/RoomBlock.h"

#include "bottle/BottleGameManager.h"
#include "bottle/GameData.h"

#include "engine/render/MeshRenderer.h"

namespace bottle {

void RoomBlock::Start() {
    manager = BottleGameManager::Instance();
    Apply();
}

void RoomBlock::OnEnable() {
    Apply();
}

void RoomBlock::Apply() {
    BottleGameManager* m = manager.Get();
    // An enable before Start has no manager yet and paints nothing.
    if (m == nullptr) {
        return;
    }
    const LevelColor colour = m->levelColors.ForLevel(GameData::Instance().CurrentLevel);
    if (engine::MeshRenderer* wall = wallRender.Get()) {
        wall->material.colour = colour.wallColor;
    }
    if (engine::MeshRenderer* floor = floorRender.Get()) {
        floor->material.colour = colour.floorColor;
    }
}

} // namespace bottle
