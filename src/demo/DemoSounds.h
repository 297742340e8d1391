#pragma once
// DemoSounds: the sounds the animation showcase plays from its buttons, one of each kind the synthesiser
// makes (a tick, a chirp, a pop, a bell, a noise burst, a chord). Register makes them known by name;
// Prepare has them made off the frame when the showcase loads.
#include "engine/audio/SoundList.h"

#include <vector>

namespace demo {

class DemoSounds : public engine::SoundList<DemoSounds> {
public:
    /// The table All() reads once: every sound of the showcase, in button order.
    static std::vector<engine::SoundRecipe> Recipes();
};

} // namespace demo
