#pragma once
// AudioSource: plays clips from a game object. One main sound (Play, Pause, Stop, loop) plus any
// number of one-shots on top. The sound lives with the component: disabling or destroying the object
// stops it, and the application going to the background holds it until it comes back.
// Clocks run on unscaled time: a game paused by timeScale 0 still hears its music.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource : public Component {
public:
    /// The clip Play starts; may be empty (Play then does nothing).
    std::shared_ptr<const AudioClip> clip;
    /// Whether Play repeats the clip until stopped.
    bool loop = false;
    /// Gain 0 to 1 of every sound of this source.
    float volume = 1.0f;
    /// Speed and frequency factor, 0.1 to 4; takes effect at the next Play or PlayOneShot.
    float pitch = 1.0f;
    /// Silences the source; its sounds keep running, so unmuting resumes them where they are.
    bool mute = false;
    /// Starts the clip each time the source is enabled.
    bool playOnAwake = true;
    /// 0: heard the same everywhere; 1: heard from the object's position through the AudioListener.
    float spatialBlend = 0.0f;
    /// Positioned sounds keep full gain up to minDistance and fade to nothing at maxDistance.
    float minDistance = 1.0f;
    /// Distance at which a positioned sound can no longer be heard.
    float maxDistance = 50.0f;

    /// Starts clip from its beginning (a playing or paused main sound restarts).
    void Play();
    /// Starts clip after delay seconds; isPlaying is already true while waiting.
    void PlayDelayed(float delay);
    /// Holds the main sound and the one-shots; isPlaying becomes false until UnPause.
    void Pause();
    /// Resumes what Pause held, from where it was.
    void UnPause();
    /// Ends the main sound and every one-shot; time goes back to 0.
    void Stop();
    /// Plays another clip once over the main sound at volume × volumeScale; Stop ends it, the clip
    /// field and loop are left alone.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    /// True while the main sound or a one-shot plays (not while paused).
    bool isPlaying() const;
    /// Seconds into the main sound's clip.
    float time() const { return main_.time(); }
    /// True while some sound of this source reaches a mixer channel (false when the game is silent).
    bool IsHeard() const;

    /// Plays the clip when playOnAwake is set.
    void OnEnable() override;
    void Start() override;
    /// Stops every sound: a disabled or destroyed source is silent.
    void OnDisable() override;
    /// Holds every sound while the application is in the background.
    void OnApplicationPause(bool paused) override;

    /// Advances the clocks of every started source that has a sound and applies its volume, mute and
    /// position to the channels; the player loop's phase after LateUpdate. A silent source is left out
    /// until it plays again, so a scene of quiet sources costs nothing per frame.
    static void MixAll();

private:
    bool CanPlay(const char* what) const;
    void ApplyMix(AudioVoice& voice, float scale) const;
    /// Advances this source's sounds by the frame's real time and mixes them.
    void Mix();
    /// No sound running, waiting or held.
    bool Silent() const;
    /// Joins the list MixAll walks (an enabled source that is not in it yet).
    void Join();

    bool started_ = false; // mixed from the frame after Start, as a LateUpdate would be
    bool listed_ = false;  // in MixAll's list (a silent source stays in it until the pass prunes it)

    AudioVoice main_;
    struct OneShot {
        std::unique_ptr<AudioVoice> voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

} // namespace engine
