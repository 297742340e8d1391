/*
 * Resolves clip names to shared clips through two maps: finished results in clips and recipes
 * still running in making. Prepare reads sound files on the calling thread and hands each recipe
 * to RunJob, whose promise feeds the future kept in making. Get moves that result into clips, or
 * loads the clip itself when the name is in neither map. The maps have no lock and RunJob touches
 * only its job, so the library's functions must be called from one thread.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundRecipeRegistry.h"
#include "engine/data/Resources.h"

#include <cstdlib>
#include <future>
#include <map>
#include <system_error>

namespace engine {

namespace {
// One recipe to run on the worker, with the promise its Get waits on.
struct Job {
    std::shared_ptr<AudioClip> (*make)();
    std::promise<std::shared_ptr<AudioClip>> done;
};

struct LibraryState {
    std::filesystem::path folder;
    bool folderSet = false;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips; // a null entry: looked up, none
    std::map<std::string, std::shared_future<std::shared_ptr<AudioClip>>, std::less<>> making;
    std::vector<std::future<void>> workers; // one per clip in the making; each joins when its future goes
};
LibraryState& AudioClipLibraryStatics() {
    static LibraryState state;
    return state;
}

// Returns a view into the caller's text, so a key must be copied before it is stored.
// "sounds/LevelClear" gives "LevelClear", and "sounds/" alone gives an empty key, which Get and
// Prepare turn away.
std::string_view Normalise(std::string_view name) {
    constexpr std::string_view PREFIX = "sounds/";
    return name.starts_with(PREFIX) ? name.substr(PREFIX.size()) : name;
}

// The sound file of that name, read now; nullptr when there is none or it can't be read.
std::shared_ptr<AudioClip> LoadFile(const std::string& name) {
    for (const char* ext : {".wav", ".ogg"}) {
        const auto path = AudioClipLibrary::soundsFolder() / (name + ext);
        // The error_code overload reports a failed lookup as false instead of throwing. A .wav
        // that exists but can't be read falls through to the .ogg.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            if (auto clip = AudioClip::LoadFile(path, name)) {
                return clip;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<AudioClip> Load(const std::string& name) {
    if (auto clip = LoadFile(name)) {
        return clip;
    }
    return SoundRecipeRegistry::Make(name);
}

void RunJob(const std::shared_ptr<Job>& job, DeviceFormat device) {
    try {
        auto clip = job->make();
        // The mixer data goes into the clip's unlocked cache, so it must be made before set_value
        // lets another thread reach the clip.
        if (clip) {
            clip->PrepareMixerData(device);
        }
        job->done.set_value(std::move(clip));
    } catch (...) {
        // The exception travels through the promise and is thrown again in the Get that waits for
        // this clip, so the worker's own future carries none.
        job->done.set_exception(std::current_exception());
    }
}

// Drops the workers that have finished, so a long session does not collect futures.
void SweepWorkers(LibraryState& s) {
    std::erase_if(s.workers, [](const std::future<void>& worker) {
        // A zero wait only polls. Erasing an unfinished std::async future would block in its
        // destructor until the thread ended.
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}
} // namespace

std::shared_ptr<AudioClip> AudioClipLibrary::Get(std::string_view name) {
    const std::string_view key = Normalise(name);
    if (key.empty()) {
        return nullptr;
    }
    auto& s = AudioClipLibraryStatics();
    if (auto it = s.clips.find(key); it != s.clips.end()) {
        // May be a remembered null, which spares an unknown name another search of disk and
        // recipes.
        return it->second;
    }
    std::shared_ptr<AudioClip> clip;
    std::string owned(key);
    if (auto it = s.making.find(key); it != s.making.end()) {
        // Blocks until the promise is set. The pointer is copied out before erase drops the
        // future.
        clip = it->second.get();
        s.making.erase(it);
    } else {
        clip = Load(owned);
    }
    s.clips.emplace(std::move(owned), clip);
    return clip;
}

void AudioClipLibrary::Prepare(const std::vector<std::string>& names) {
    auto& s = AudioClipLibraryStatics();
    SweepWorkers(s);
    // Read once here and passed by value, so the workers don't query the audio device themselves.
    const DeviceFormat device = Audio::Format();
    for (const std::string& name : names) {
        const std::string_view key = Normalise(name);
        // A name repeated within the list is caught here too, since its first occurrence is
        // already in one of the maps.
        if (key.empty() || s.clips.contains(key) || s.making.contains(key)) {
            continue;
        }
        std::string owned(key);
        if (auto clip = LoadFile(owned)) {
            s.clips.emplace(std::move(owned), std::move(clip));
            continue;
        }
        const SoundRecipe* recipe = SoundRecipeRegistry::Find(key);
        if (recipe == nullptr) {
            s.clips.emplace(std::move(owned), nullptr);
            continue;
        }
        auto job = std::make_shared<Job>(Job{recipe->make, {}});
        // The future is taken and stored before the job starts, so either way of running it below
        // finds its result awaited.
        s.making.emplace(std::move(owned), job->done.get_future().share());
        // Every clip on a thread of its own: the scene's load waits for the longest, not for their sum.
        try {
            s.workers.push_back(std::async(std::launch::async, RunJob, job, device));
        } catch (const std::system_error&) {
            // The job is shared, not moved into the thread, so it is still whole when std::async
            // fails.
            RunJob(job, device); // no thread to be had: make it here
        }
    }
}

void AudioClipLibrary::PrepareRecipes(const std::vector<SoundRecipe>& recipes) {
    std::vector<std::string> names;
    names.reserve(recipes.size());
    for (const SoundRecipe& recipe : recipes) {
        names.push_back(recipe.name);
    }
    Prepare(names);
}

bool AudioClipLibrary::IsReady(std::string_view name) {
    const std::string_view key = Normalise(name);
    auto& s = AudioClipLibraryStatics();
    if (s.clips.contains(key)) {
        return true;
    }
    auto it = s.making.find(key);
    return it != s.making.end() && it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioClipLibrary::WaitUntilPrepared() {
    auto& s = AudioClipLibraryStatics();
    // Waits for the threads only; their clips stay in making until a Get collects them.
    for (auto& worker : s.workers) {
        worker.wait();
    }
    SweepWorkers(s);
}

void AudioClipLibrary::SetSoundsFolder(std::filesystem::path folder) {
    // Clips found in the old folder, and names remembered as having none, would otherwise hide
    // what the new folder holds.
    Clear();
    AudioClipLibraryStatics().folder = std::move(folder);
    AudioClipLibraryStatics().folderSet = true;
}

const std::filesystem::path& AudioClipLibrary::soundsFolder() {
    auto& s = AudioClipLibraryStatics();
    if (!s.folderSet) {
        s.folder = Resources::DefaultRoot() / "sounds";
        s.folderSet = true;
    }
    return s.folder;
}

void AudioClipLibrary::Clear() {
    auto& s = AudioClipLibraryStatics();
    // Must come before the maps are emptied, so no recipe is still running once its entry is gone.
    WaitUntilPrepared();
    s.making.clear();
    s.clips.clear();
}

} // namespace engine
