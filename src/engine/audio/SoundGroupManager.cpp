/*
 * Turns a play request into a live voice and looks after it until it ends. The public play calls
 * all go through Launch, which finds the group, makes the random draws, starts a voice and appends
 * it to playing_. LateUpdate then moves, advances and remixes those entries each frame and drops
 * the finished ones. The mute flag and the current instance sit in one process-wide state, and
 * ApplyMix is where the flag takes effect.
 */
#include "engine/audio/SoundGroupManager.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundRecipeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
struct ManagerState {
    // The manager of the scene loaded last; an older one still alive plays on but is not the Instance.
    SceneInstance<SoundGroupManager> instance{EInstancePolicy::LastWins};
    // Kept here rather than in a manager, so it survives the manager's destruction and the next
    // one starts with the same setting.
    bool muted = false;
};
ManagerState& SoundGroupManagerStatics() {
    static ManagerState state;
    return state;
}

// Draws only when there is a choice, so single-clip groups with fixed ranges leave the game's random
// sequence untouched.
float Draw(float min, float max) {
    return max > min ? Random::Range(min, max) : min;
}
} // namespace

SoundGroupManager* SoundGroupManager::Instance() {
    return SoundGroupManagerStatics().instance.Get();
}

void SoundGroupManager::Awake() {
    SoundGroupManagerStatics().instance.Claim(*this);
}

void SoundGroupManager::OnDestroy() {
    SoundGroupManagerStatics().instance.Release(*this);
}

void SoundGroupManager::AddGroup(SoundGroup group) {
    // Copied out first, so the key doesn't depend on the group being moved in the same call.
    std::string name = group.name;
    groups_.insert_or_assign(std::move(name), std::move(group));
}

const SoundGroup* SoundGroupManager::FindGroup(std::string_view name) {
    // Registered groups are looked up first, so one hides a library clip of the same name.
    if (auto it = groups_.find(name); it != groups_.end()) {
        return &it->second;
    }
    auto clip = AudioClipLibrary::Get(name);
    if (!clip) {
        return nullptr;
    }
    SoundGroup group;
    group.name = std::string(name);
    group.clips.push_back(std::move(clip));
    const SoundRecipe* recipe = SoundRecipeRegistry::Find(name);
    group.loop = recipe != nullptr && recipe->loop;
    // The made group is stored, so later plays find it above, and AddGroup can still replace it.
    // Map entries don't move on insertion, so the returned pointer stays valid as more groups are
    // added. Unknown names are not stored and are looked up afresh each time.
    return &groups_.emplace(group.name, std::move(group)).first->second;
}

bool SoundGroupManager::Play(std::string_view group, float volume, std::optional<float> pitch, float delay) {
    return Launch(group, volume, pitch, delay, nullptr, nullptr);
}

bool SoundGroupManager::PlayAt(std::string_view group, const glm::vec3& position, float volume,
                               std::optional<float> pitch, float delay) {
    return Launch(group, volume, pitch, delay, &position, nullptr);
}

bool SoundGroupManager::PlayAtObject(std::string_view group, GameObject& object, float volume,
                                     std::optional<float> pitch, float delay) {
    return Launch(group, volume, pitch, delay, nullptr, &object);
}

// Shared by the three play calls, which pass a position, an object or neither. The checks come
// before the random draws, so a refused play leaves the game's random sequence untouched. The
// draws run in a fixed order: clip, volume, pitch.
bool SoundGroupManager::Launch(std::string_view name, float volume, std::optional<float> pitch, float delay,
                               const glm::vec3* position, GameObject* follow) {
    // Awake may play: the object is active although OnEnable has not run yet.
    if (!enabled() || !gameObject().activeInHierarchy() || IsDestroyed()) {
        return false;
    }
    const SoundGroup* group = FindGroup(name);
    if (group == nullptr || group->clips.empty()) {
        // The insertion succeeds only the first time, which limits the warning to one per name. A
        // registered group with no clips is reported the same way.
        if (warned_.emplace(name).second) {
            Log::Warning(
                "SoundGroupManager: no sound group '{}'; add it with AddGroup, or give the game a sound "
                "file or recipe of that name",
                name);
        }
        return false;
    }
    if (follow != nullptr && (follow->IsDestroyed() || !follow->activeInHierarchy())) {
        return false;
    }
    const auto count = static_cast<int>(group->clips.size());
    const auto& clip = group->clips[static_cast<std::size_t>(count > 1 ? Random::Range(0, count) : 0)];
    Playing playing;
    playing.group = group->name;
    playing.voice = std::make_unique<AudioVoice>();
    // A negative volume counts as 0. Volume 0.5 with a group range of 0.8 to 1.0 gives a gain
    // between 0.4 and 0.5; distance and mute are left to ApplyMix, so this value stays the sound's
    // own.
    playing.gain = std::max(0.0f, volume) * Draw(group->volumeMin, group->volumeMax);
    playing.minDistance = group->minDistance;
    playing.maxDistance = group->maxDistance;
    if (position != nullptr) {
        playing.positioned = true;
        playing.position = *position;
    } else if (follow != nullptr) {
        playing.positioned = true;
        playing.following = true;
        playing.follow = follow;
        // Taken now because the mix below needs a place before LateUpdate first follows the
        // object.
        playing.position = follow->transform().position();
    }
    const float drawnPitch = pitch ? *pitch : Draw(group->pitchMin, group->pitchMax);
    // Set before Play, so the voice starts with its distance and mute already applied.
    ApplyMix(playing);
    playing.voice->Play(clip, group->loop, drawnPitch, delay);
    // A voice that did not become active is dropped here, yet the call still returns true.
    if (playing.voice->isActive()) {
        playing_.push_back(std::move(playing));
    }
    return true;
}

void SoundGroupManager::Stop(std::string_view group) {
    // Erasing an entry also destroys the voice it owns.
    std::erase_if(playing_, [&](const Playing& p) { return p.group == group; });
}

void SoundGroupManager::StopAllAt(const GameObject& object) {
    const ObjectId id = object.GetInstanceId();
    // Compared by id, so the reference need not resolve to a live object. Sounds started with
    // PlayAt don't match, even at the same spot.
    std::erase_if(playing_, [&](const Playing& p) { return p.following && p.follow.Id() == id; });
}

void SoundGroupManager::StopAll() {
    playing_.clear();
}

bool SoundGroupManager::IsPlaying(std::string_view group) const {
    return PlayingCount(group) > 0;
}

int SoundGroupManager::PlayingCount(std::string_view group) const {
    return static_cast<int>(std::count_if(playing_.begin(), playing_.end(), [&](const Playing& p) {
        // An entry can outlast its sound until LateUpdate sweeps it out, so the voice is asked as
        // well.
        return p.group == group && p.voice->isPlaying();
    }));
}

std::vector<std::shared_ptr<const AudioClip>> SoundGroupManager::PlayingClips(std::string_view group) const {
    std::vector<std::shared_ptr<const AudioClip>> out;
    // Launch appends and erasing keeps the order, which makes this oldest first.
    for (const auto& p : playing_) {
        if (p.group == group && p.voice->isPlaying()) {
            out.push_back(p.voice->clip());
        }
    }
    return out;
}

void SoundGroupManager::MuteAll() {
    SetMuted(true);
}
void SoundGroupManager::UnmuteAll() {
    SetMuted(false);
}

void SoundGroupManager::SetMuted(bool muted) {
    // Written before the loop because ApplyMix reads it. Only the current instance is remixed at
    // once; another live manager picks the change up in its next LateUpdate.
    SoundGroupManagerStatics().muted = muted;
    // Now rather than at the end of the frame, so not one buffer of sound slips through.
    if (SoundGroupManager* manager = Instance()) {
        for (auto& playing : manager->playing_) {
            manager->ApplyMix(playing);
        }
    }
}
bool SoundGroupManager::IsMuted() {
    return SoundGroupManagerStatics().muted;
}

void SoundGroupManager::OnDisable() {
    StopAll();
}

// Works from the stored gain each time and never writes back, so repeated calls don't compound and
// unmuting restores the level. A gain of 0.8 at a spatial gain of 0.5 is sent as 0.4.
void SoundGroupManager::ApplyMix(Playing& playing) const {
    float gain = SoundGroupManagerStatics().muted ? 0.0f : playing.gain;
    float pan = 0.0f;
    if (playing.positioned) {
        const SpatialMix spatial =
            AudioListener::MixAt(playing.position, playing.minDistance, playing.maxDistance);
        gain *= spatial.gain;
        pan = spatial.pan;
    }
    playing.voice->SetMix(gain, pan);
}

void SoundGroupManager::LateUpdate() {
    // Unscaled, so slowing or stopping game time doesn't slow the sounds' clocks.
    const float dt = Time::unscaledDeltaTime();
    for (auto& playing : playing_) {
        if (playing.following) {
            GameObject* object = playing.follow.Get();
            if (object == nullptr || !object->activeInHierarchy()) {
                // Only stopped here: erasing inside the loop would invalidate it, so the sweep at
                // the end removes the entry.
                playing.voice->Stop();
                continue;
            }
            // Updated before the mix below, so gain and pan match where the object is this frame.
            playing.position = object->transform().position();
        }
        playing.voice->Advance(dt);
        if (playing.voice->isActive()) {
            ApplyMix(playing);
        }
    }
    std::erase_if(playing_, [](const Playing& p) { return !p.voice->isActive(); });
}

void SoundGroupManager::OnApplicationPause(bool paused) {
    for (auto& playing : playing_) {
        playing.voice->SetHeld(paused);
    }
}

} // namespace engine
