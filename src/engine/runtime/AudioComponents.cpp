// The audio components' field tables. A source names its clip as the clip library does ("LevelClear" or
// "sounds/LevelClear"): a sound file under the sounds folder or a registered recipe, checked when the prefab
// is read; the clip itself is fetched when the instance is built.
#include "engine/runtime/AudioComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipeRegistry.h"
#include "engine/data/ComponentRegistry.h"

#include <filesystem>

namespace engine {

namespace {

/// True when the library can make a clip of that name, without making it.
bool AudioClipExists(const std::string& name) {
    // A view into name, so stripping the prefix copies nothing; it is used only while name is
    // alive. "sounds/LevelClear" loses its first 7 characters and is then looked up as
    // "LevelClear".
    std::string_view key = name;
    if (key.starts_with("sounds/")) {
        key.remove_prefix(7);
    }
    // Recipes are asked first, which spares the disk checks for a synthesised sound.
    if (SoundRecipeRegistry::Find(key) != nullptr) {
        return true;
    }
    // With an error_code, is_regular_file reports a failure as false instead of throwing, so a
    // missing sounds folder just means that no file was found.
    std::error_code ec;
    for (const char* ext : {".wav", ".ogg"}) {
        if (std::filesystem::is_regular_file(AudioClipLibrary::soundsFolder() / (std::string(key) + ext),
                                             ec)) {
            return true;
        }
    }
    return false;
}

// Works in two steps: the reader checks the name and returns an applier, which later sets the clip
// on the component. The casts to AudioSource are unchecked, so this field belongs only in that
// component's table.
PrefabFieldOf<AudioSource> AudioClipField() {
    return PrefabFieldOf<AudioSource>(
        [](const PrefabValue& value) -> PrefabApplier {
            // An explicit null clears the clip.
            if (value.json().is_null()) {
                return [](Component& c, const PrefabLinks&) { static_cast<AudioSource&>(c).clip.reset(); };
            }
            const std::string name = value.AsString();
            // The error lists the registered recipes, joined as "A, B", or "none" when there are
            // none. The list is built only on this failing path.
            if (!AudioClipExists(name)) {
                std::string known;
                for (const std::string& recipe : SoundRecipeRegistry::Names()) {
                    known += (known.empty() ? "" : ", ") + recipe;
                }
                value.Fail(fmt::format("names no audio clip '{}'; known: {} (or a .wav/.ogg file in {})",
                                       name, known.empty() ? "none" : known,
                                       AudioClipLibrary::soundsFolder().string()));
            }
            // Captures the name by value because the applier runs after this function's locals are
            // gone.
            return [name](Component& c, const PrefabLinks&) {
                static_cast<AudioSource&>(c).clip = AudioClipLibrary::Get(name);
            };
        },
        [](const Component& c, const PrefabWriteLinks&) -> nlohmann::json {
            // Stores the clip's own name(), or null without a clip, which the reader turns back
            // into an empty clip.
            const auto& clip = static_cast<const AudioSource&>(c).clip;
            return clip ? nlohmann::json(clip->name()) : nlohmann::json(nullptr);
        });
}

} // namespace

void RegisterAudioComponents() {
    using namespace PrefabField;
    ComponentRegistry::Register<AudioSource>("AudioSource",
                                             {
                                                 {"clip", AudioClipField()},
                                                 {"loop", Bool(&AudioSource::loop)},
                                                 {"volume", Float(&AudioSource::volume)},
                                                 {"pitch", Float(&AudioSource::pitch)},
                                                 {"mute", Bool(&AudioSource::mute)},
                                                 {"playOnAwake", Bool(&AudioSource::playOnAwake)},
                                                 {"spatialBlend", Float(&AudioSource::spatialBlend)},
                                                 {"minDistance", Float(&AudioSource::minDistance)},
                                                 {"maxDistance", Float(&AudioSource::maxDistance)},
                                             });
    // Registered without a table: the listener has no fields of its own to set from a prefab.
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

} // namespace engine
