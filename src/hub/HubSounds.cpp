#include "hub/HubSounds.h"

#include "engine/audio/ChordLoop.h"
#include "engine/audio/NoteNames.h"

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

std::vector<engine::SoundRecipe> HubSounds::Recipes() {
    return {
        {"music_hub", "calm pad, bass and bells, C Am F G", true, MusicHub},
    };
}

} // namespace hub
