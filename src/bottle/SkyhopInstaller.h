#pragma once
// SkyhopInstaller: the scene's wiring of shared instances. It registers the scene's game manager, play
// controller and one new progress object as the single instances of their types, and fills the references
// of the objects that need them (injection), before any of them wakes up.
#include "bottle/LevelProgressControl.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace bottle {

class BottleGameManager;
class GamePlayControl;

class SkyhopInstaller : public engine::Component {
public:
    /// The shared progress object; one per scene.
    std::shared_ptr<LevelProgressControl> progress = std::make_shared<LevelProgressControl>();

    /// Injects the single instances into the play controller and the game manager.
    void Install(GamePlayControl& gamePlay, BottleGameManager& manager);
};

} // namespace bottle
