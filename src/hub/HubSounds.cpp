#include "hub/HubSounds.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/ChordLoop.h"
#include "engine/audio/NoteNames.h"
#include "engine/audio/SoundRecipeRegistry.h"

// The music is a ChordLoop: four chords repeating without a seam.

namespace hub {

namespace {
using engine::AudioClip;
using namespace engine::notes;

std::shared_ptr<AudioClip> MusicHub() { // calm: C, Am, F, G at 90 beats a minute, bells on top
    return engine::ChordLoop::Make("music_hub",
                                   {.chords = {{{C4, E4, G4}, {A3, C4, E4}, {F3, A3, C4}, {G3, B3, D4}}},
                                    .beatsPerChord = 3,
                                    .beat = 2.0f / 3.0f,
                                    .pattern = {0, -1, 2, -1, 1, 3, -1, -1},
                                    .bells = true});
}

} // namespace

const std::vector<engine::SoundRecipe>& HubSounds::All() {
    static const std::vector<engine::SoundRecipe> recipes = {
        {"music_hub", "calm pad, bass and bells, C Am F G", true, MusicHub},
    };
    return recipes;
}

void HubSounds::Register() {
    engine::SoundRecipeRegistry::Register(All());
}

void HubSounds::Prepare() {
    engine::AudioClipLibrary::PrepareRecipes(All());
}

} // namespace hub
