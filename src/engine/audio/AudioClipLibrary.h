#pragma once
// AudioClipLibrary: clips by name, made once and shared. A file assets/sounds/NAME.wav (or .ogg) is the
// clip of that name; without one, the recipe registered under the name (SoundRecipeRegistry) makes it.
//
// Making a clip costs milliseconds (a music loop tens of them), so no frame should: a scene's clips are
// prepared as it loads (its entry in the build list calls Prepare before the build and WaitUntilPrepared
// after it), each synthesised on a worker thread of its own while the scene is built, so the load takes
// about the longest clip rather than the sum of them, and every frame of the scene finds its clips made.
// A Get of a clip still in the making waits for it, so what plays, and when, never depends on the workers'
// speed. A name nobody prepared is made by the Get that asks for it.
//
// Invariant: a clip is shared only once it is complete; while the worker makes it no other thread holds it.
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClipLibrary {
public:
    /// The clip of that name, or nullptr when there is neither a file nor a recipe. A leading "sounds/"
    /// is dropped, so resource paths ("sounds/LevelClear") and plain names find the same clip. Waits for a
    /// clip the worker is still making.
    static std::shared_ptr<AudioClip> Get(std::string_view name);
    /// Starts making the named clips and returns at once: sound files are read now, each recipe runs on
    /// a worker thread and makes its mixer data for the open device too. Names made or asked for already
    /// are skipped; unknown names are remembered as having no clip.
    static void Prepare(const std::vector<std::string>& names);
    /// Prepares the clip of every recipe of a table (a game's sound list), by name: a sound file of the
    /// same name still wins.
    static void PrepareRecipes(const std::vector<SoundRecipe>& recipes);
    /// True when the clip of that name is made, or known to have none: Get returns without waiting or
    /// making anything. False for a name nobody asked for yet.
    static bool IsReady(std::string_view name);
    /// Waits until every prepared clip is made (the end of a scene load; tests).
    static void WaitUntilPrepared();
    /// The folder searched for sound files. Defaults to sounds/ under Resources::DefaultRoot().
    /// Changing it forgets the clips made so far.
    static void SetSoundsFolder(std::filesystem::path folder);
    /// The folder searched for sound files now.
    static const std::filesystem::path& soundsFolder();
    /// Forgets every clip made so far, after the worker finished what it had begun; sounds still playing
    /// keep theirs.
    static void Clear();
};

} // namespace engine
