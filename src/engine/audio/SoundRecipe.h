#pragma once
// SoundRecipe: how to make one named sound with the synthesiser. Games register their recipes with
// SoundRecipeRegistry; AudioClipLibrary makes a clip from the recipe when no sound file of that name exists.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace engine {

/// One synthesised sound: its clip name, what it is, whether it repeats seamlessly, and how to make it.
struct SoundRecipe {
    std::string name;        // the clip name games play it by; never empty
    std::string description; // what it sounds like and when it plays; may be empty
    bool loop = false;       // made to repeat without a seam; the sound-group manager loops it
    /// Makes the clip. Must be pure: it runs on a worker thread and may run more than once, so it touches
    /// no game or engine state and gives the same samples every time.
    std::shared_ptr<AudioClip> (*make)() = nullptr;
};

} // namespace engine
