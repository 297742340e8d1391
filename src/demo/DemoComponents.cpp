/*
 * Connects component names and field names to C++ types, so that a prefab can create these
 * components and fill in their values.
 */
#include "demo/DemoComponents.h"

#include "demo/BackToHub.h"
#include "demo/BodySpawner.h"
#include "demo/OrthoFit.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace demo {

void RegisterDemoComponents() {
    using namespace engine::PrefabField;
    using engine::ComponentRegistry;
    // The strings are the keys a template uses, so renaming one breaks templates that hold the old
    // key, while renaming a C++ member only needs its pointer updated here. Each wrapper has to
    // suit its member's type, as Vec2 does for startRangeX.
    ComponentRegistry::Register<BodySpawner>("BodySpawner",
                                             {
                                                 {"camera", Reference(&BodySpawner::camera)},
                                                 {"counter", Reference(&BodySpawner::counter)},
                                                 {"innerLeft", Float(&BodySpawner::innerLeft)},
                                                 {"innerRight", Float(&BodySpawner::innerRight)},
                                                 {"minHeight", Float(&BodySpawner::minHeight)},
                                                 {"startBodies", Int(&BodySpawner::startBodies)},
                                                 {"startRangeX", Vec2(&BodySpawner::startRangeX)},
                                                 {"startHeight", Float(&BodySpawner::startHeight)},
                                                 {"startSpacing", Float(&BodySpawner::startSpacing)},
                                                 {"startSize", Vec2(&BodySpawner::startSize)},
                                             });
    ComponentRegistry::Register<OrthoFit>("OrthoFit", {{"designSize", Vec2(&OrthoFit::designSize)}});
    // Registered by name alone, so a template can place it but has no fields to set.
    ComponentRegistry::Register<BackToHub>("BackToHub");
}

} // namespace demo
