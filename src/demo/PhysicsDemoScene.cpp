// The physics showcase, in world units: the camera at z = −10 keeps a 9 × 17 area around (0, −1)
// visible on every portrait screen (OrthoFit), the box stands on the lower part and the header's band
// stays clear above it. Everything in it is the scene's template; this file only builds it.
#include "demo/PhysicsDemoScene.h"

#include "engine/core/Log.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"

namespace demo {

void PhysicsDemoScene::Build(engine::Scene&) {
    const auto prefab = engine::Resources::LoadPrefab(TEMPLATE);
    if (!prefab) {
        // A malformed template has been reported with its line; a missing one is reported here.
        engine::Log::Error("[DemoPhysics] the scene template '{}' cannot be read from {}", TEMPLATE,
                           engine::Resources::Root().string());
        return;
    }
    std::string error;
    if (prefab->InstantiateChildren(nullptr, error).empty()) {
        engine::Log::Error("[DemoPhysics] {}", error);
    }
}

} // namespace demo
