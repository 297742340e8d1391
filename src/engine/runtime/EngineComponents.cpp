/*
 * Makes the engine libraries' components known to the prefab loader by running the six libraries'
 * registration functions in turn; it holds no state of its own.
 */
#include "engine/runtime/EngineComponents.h"

#include "engine/runtime/AnimComponents.h"
#include "engine/runtime/AudioComponents.h"
#include "engine/runtime/Physics2DComponents.h"
#include "engine/runtime/Physics3DComponents.h"
#include "engine/runtime/RenderComponents.h"
#include "engine/runtime/UIComponents.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterRenderComponents();
    RegisterAnimComponents();
    RegisterAudioComponents();
    RegisterPhysics2DComponents();
    RegisterPhysics3DComponents();
    RegisterUIComponents();
}

} // namespace engine
