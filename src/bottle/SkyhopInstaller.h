#pragma once
// SkyhopInstaller: the scene's wiring of shared instances. It binds the scene's game manager, play
// controller and one new progress object as the single instances of their types in the scene's container,
// and injects every object that needs them (IInjectable), before any of them wakes. Objects made later (a
// screen made on first show) take theirs from container() before they are switched on.
#include "common/DiContainer.h"

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class Scene;
}

namespace bottle {

class BottleGameManager;
class GamePlayControl;

class SkyhopInstaller : public engine::Component {
public:
    static SkyhopInstaller* Instance() { return instance_.Get(); }

    /// Binds the three single instances and injects the scene's objects; call at the end of the scene's
    /// build, while nothing has woken yet.
    void Install(engine::Scene& scene, GamePlayControl& gamePlay, BottleGameManager& manager);
    const common::DiContainer& container() const { return container_; }

    void Awake() override;

private:
    static inline engine::SceneInstance<SkyhopInstaller> instance_{engine::EInstancePolicy::LastWins};
    common::DiContainer container_{"Skyhop"};
};

} // namespace bottle
