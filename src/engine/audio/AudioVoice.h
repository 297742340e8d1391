#pragma once
// AudioVoice: one playing clip — its own clock plus, when a device is open and a channel is free, one
// mixer channel. The clock is the truth for isPlaying and time (the mixer runs on its own thread and,
// with the dummy driver, not in step with the game), so a silent game behaves exactly like a loud one.
// Building block of AudioSource and SoundGroupManager; game code uses those.
//
// Invariants: the voice touches a mixer channel only while that channel plays this voice's own chunk
// (checked through Mix_GetChunk), so a channel the mixer finished and gave to another voice is never
// paused or stopped by mistake. The chunk's bytes live as long as any channel may read them.
#include "engine/audio/AudioClip.h"

#include <memory>

struct Mix_Chunk;

namespace engine {

class AudioVoice {
public:
    AudioVoice();
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    /// Starts clip from its beginning after delay seconds, replacing whatever this voice played.
    /// pitch scales speed and frequency (0.1 to 4). A null or empty clip does nothing.
    void Play(std::shared_ptr<const AudioClip> clip, bool loop, float pitch = 1.0f, float delay = 0.0f);
    /// Ends the sound at once (a few milliseconds of fade on the channel, so it doesn't click); time goes to
    /// 0.
    void Stop();
    /// The caller's pause (AudioSource.Pause); isPlaying is false while paused.
    void SetPaused(bool paused);
    /// The application's background hold: the sound waits, but still counts as playing.
    void SetHeld(bool held);
    /// Gain 0 to 1 and stereo pan -1 (left) to 1 (right); a muted sound keeps running at gain 0.
    void SetMix(float gain, float pan = 0.0f);

    /// Advances the clock by dt seconds of real time: starts a delayed sound, wraps a loop, and ends a
    /// one-time sound at the end of its clip.
    void Advance(float dt);

    /// True from Play until Stop or the end of the clip, paused or not.
    bool isActive() const { return active_; }
    /// True while active and not paused by the caller (waiting for a delay counts as playing).
    bool isPlaying() const { return active_ && !paused_; }
    /// True while active and paused by the caller.
    bool isPaused() const { return active_ && paused_; }
    /// Seconds into the clip, in the clip's own time (a pitch of 2 advances it twice as fast).
    float time() const { return time_; }
    /// Whether the current sound repeats.
    bool loop() const { return loop_; }
    /// The clip last played (kept after the sound ends); may be empty.
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// True while the voice is heard through a mixer channel.
    bool HasChannel() const;

private:
    void StartChannel();
    void ReleaseChannel(bool fade);
    void ApplyHoldState();

    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<const MixerData> data_;
    std::unique_ptr<Mix_Chunk> chunk_; // this voice's own chunk header over data_'s bytes
    int channel_ = -1;
    int generation_ = 0;
    bool active_ = false;
    bool loop_ = false;
    bool paused_ = false;
    bool held_ = false;
    float pitch_ = 1.0f;
    float delay_ = 0.0f;
    float time_ = 0.0f;
    int volume_ = 128; // the channel volume last applied, 0 to 128
    int panStep_ = 0;  // the pan last applied, -255 to 255
    float gain_ = 1.0f;
    float pan_ = 0.0f;
};

} // namespace engine
