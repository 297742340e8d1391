#pragma once
// AudioClipLibrary: clips by name, made once and shared. A file assets/sounds/NAME.wav (or .ogg) replaces
// the built-in sound of that name, and may add names that have no built-in sound.
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClipLibrary {
public:
    /// The clip of that name, or nullptr when there is neither a file nor a built-in sound. A leading
    /// "sounds/" is dropped, so resource paths ("sounds/LevelClear") and plain names find the same clip.
    static std::shared_ptr<AudioClip> Get(std::string_view name);
    /// Makes every built-in sound now (start-up), so the first play of each costs nothing.
    static void Preload();
    /// The folder searched for sound files. Defaults to $MINIBOX_ASSETS/sounds, else assets/sounds.
    /// Changing it forgets the clips made so far.
    static void SetSoundsFolder(std::filesystem::path folder);
    /// The folder searched for sound files now.
    static const std::filesystem::path& soundsFolder();
    /// Forgets every clip made so far; sounds still playing keep theirs.
    static void Clear();
};

} // namespace engine
