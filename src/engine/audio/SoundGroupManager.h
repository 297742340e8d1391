#pragma once
// SoundGroupManager: plays sounds by group name — everywhere, at a point, or at an object it then
// follows — and stops them by name or by object. One per scene, reached through Instance(); its mute
// switch is process-wide and outlives scenes, because the game's sound setting does.
//
// A name without a registered group falls back to the clip library: the group of that one clip (a file
// under assets/sounds/ or a registered recipe), looping when the recipe of that name is a loop.
#include "engine/audio/AudioVoice.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class SoundGroupManager : public Component {
public:
    /// The live manager, or nullptr when the scene has none.
    static SoundGroupManager* Instance();

    /// Adds a group, replacing one of the same name (sounds of the old one play on).
    void AddGroup(SoundGroup group);
    /// The group of that name (registered, or made from the clip library), or nullptr when unknown.
    const SoundGroup* FindGroup(std::string_view name);

    /// Plays a sound of the group, heard the same everywhere. volume multiplies the group's drawn gain;
    /// pitch, when given, replaces the drawn pitch; delay is in seconds. False (and one warning per name)
    /// for an unknown group, false on a disabled manager.
    bool Play(std::string_view group, float volume = 1.0f, std::optional<float> pitch = {},
              float delay = 0.0f);
    /// Plays a sound of the group at a fixed world position.
    bool PlayAt(std::string_view group, const glm::vec3& position, float volume = 1.0f,
                std::optional<float> pitch = {}, float delay = 0.0f);
    /// Plays a sound of the group at an object and follows it; the sound ends if the object is destroyed
    /// or deactivated.
    bool PlayAtObject(std::string_view group, GameObject& object, float volume = 1.0f,
                      std::optional<float> pitch = {}, float delay = 0.0f);

    /// Stops every playing sound of the group.
    void Stop(std::string_view group);
    /// Stops every sound playing at (following) the object.
    void StopAllAt(const GameObject& object);
    /// Stops every sound of this manager.
    void StopAll();
    /// True while a sound of the group plays (or waits for its delay).
    bool IsPlaying(std::string_view group) const;
    /// How many sounds of the group play now.
    int PlayingCount(std::string_view group) const;
    /// The clips the group's sounds play now, oldest first (which one each play drew).
    std::vector<std::shared_ptr<const AudioClip>> PlayingClips(std::string_view group) const;

    /// Silences every sound of every manager, now and in later scenes, until UnmuteAll. Muted sounds keep
    /// running, so a fan unmuted later is heard again.
    static void MuteAll();
    static void UnmuteAll();
    static bool IsMuted();

    /// Becomes the Instance.
    void Awake() override;
    void OnDestroy() override;
    /// Stops every sound: a disabled manager is silent.
    void OnDisable() override;
    /// Advances the clocks, follows objects, applies mute and position.
    void LateUpdate() override;
    /// Holds every sound while the application is in the background.
    void OnApplicationPause(bool paused) override;

private:
    struct Playing {
        std::string group;
        std::unique_ptr<AudioVoice> voice;
        float gain = 1.0f;
        bool positioned = false;
        glm::vec3 position{0.0f};
        bool following = false;
        Ref<GameObject> follow;
        float minDistance = 1.0f;
        float maxDistance = 50.0f;
    };
    bool Launch(std::string_view group, float volume, std::optional<float> pitch, float delay,
                const glm::vec3* position, GameObject* follow);
    void ApplyMix(Playing& playing) const;
    static void SetMuted(bool muted);

    std::map<std::string, SoundGroup, std::less<>> groups_;
    std::vector<Playing> playing_;
    std::set<std::string, std::less<>> warned_; // unknown names already reported by this manager
};

} // namespace engine
