#pragma once
// DemoSounds: the sounds the animation showcase plays from its buttons, one of each kind the synthesiser
// makes (a tick, a chirp, a pop, a bell, a noise burst, a chord). Register makes them known by name;
// Prepare has them made off the frame when the showcase loads.
#include "engine/audio/SoundRecipe.h"

#include <vector>

namespace demo {

class DemoSounds {
public:
    /// Every sound of the showcase, in button order.
    static const std::vector<engine::SoundRecipe>& All();
    /// Registers every sound with the engine's recipe registry (the app's install, the demo's fixture).
    static void Register();
    /// Starts making every sound on the clip library's workers; a scene load then waits for them.
    static void Prepare();
};

} // namespace demo
