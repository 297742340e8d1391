#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/SynthesisedSounds.h"

#include <cstdlib>
#include <map>

namespace engine {

namespace {
struct LibraryState {
    std::filesystem::path folder;
    bool folderSet = false;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips; // a null entry: looked up, none
};
LibraryState& AudioClipLibraryStatics() {
    static LibraryState state;
    return state;
}

std::string_view Normalise(std::string_view name) {
    constexpr std::string_view PREFIX = "sounds/";
    return name.starts_with(PREFIX) ? name.substr(PREFIX.size()) : name;
}

std::shared_ptr<AudioClip> Load(const std::string& name) {
    for (const char* ext : {".wav", ".ogg"}) {
        const auto path = AudioClipLibrary::soundsFolder() / (name + ext);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            if (auto clip = AudioClip::LoadFile(path, name)) {
                return clip;
            }
        }
    }
    return SynthesisedSounds::Make(name);
}
} // namespace

std::shared_ptr<AudioClip> AudioClipLibrary::Get(std::string_view name) {
    const std::string_view key = Normalise(name);
    if (key.empty()) {
        return nullptr;
    }
    auto& clips = AudioClipLibraryStatics().clips;
    if (auto it = clips.find(key); it != clips.end()) {
        return it->second;
    }
    std::string owned(key);
    auto clip = Load(owned);
    clips.emplace(std::move(owned), clip);
    return clip;
}

void AudioClipLibrary::Preload() {
    for (const auto& recipe : SynthesisedSounds::All()) {
        Get(recipe.name);
    }
}

void AudioClipLibrary::SetSoundsFolder(std::filesystem::path folder) {
    AudioClipLibraryStatics().folder = std::move(folder);
    AudioClipLibraryStatics().folderSet = true;
    AudioClipLibraryStatics().clips.clear();
}

const std::filesystem::path& AudioClipLibrary::soundsFolder() {
    auto& s = AudioClipLibraryStatics();
    if (!s.folderSet) {
        const char* assets = std::getenv("MINIBOX_ASSETS");
        s.folder = std::filesystem::path(assets != nullptr && *assets != '\0' ? assets : "assets") / "sounds";
        s.folderSet = true;
    }
    return s.folder;
}

void AudioClipLibrary::Clear() {
    AudioClipLibraryStatics().clips.clear();
}

} // namespace engine
