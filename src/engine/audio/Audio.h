#pragma once
// Audio: the one SDL2_mixer device of the program. Open once at start-up; every AudioSource and the
// sound-group manager play through it. Without a device the game runs silent: voices keep their clocks,
// so isPlaying and time stay correct, and nothing else changes.
//
// Background pause: Application::SetPaused sends OnApplicationPause to every active component; each
// component that owns voices (AudioSource, SoundGroupManager) holds them there, so every sound and the
// music (an AudioSource with a looping clip) pause and resume together with the application.
#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

/// The open device's output, which mixer data is converted for.
struct DeviceFormat {
    bool open = false;              // false: no device, nothing is converted
    int generation = 0;             // Audio::deviceGeneration of that device
    int frequency = 0;              // Hz
    std::uint16_t sampleFormat = 0; // SDL audio format
    int channels = 0;               // output channels
};

class Audio {
public:
    /// Mixer channels: the most sounds heard at once. A voice that finds none plays silently on its clock.
    static constexpr int MIXER_CHANNELS = 32;

    /// Opens the device once; later calls return at once. Headless selects SDL's dummy driver (the
    /// mixer runs, nothing is heard). Returns true when a device is open. A failure logs one warning and
    /// leaves the game silent; it never throws.
    static bool Init(bool headless);
    /// Opens the device with a named SDL audio driver ("" lets SDL choose). Does nothing when open.
    static bool InitWithDriver(const std::string& driver);
    /// Stops every sound and closes the device; Init may open it again (tests, shutdown).
    static void Shutdown();

    /// True after Init, whether or not a device opened.
    static bool IsInitialized();
    /// True while a device is open and sounds reach the mixer.
    static bool IsOpen();
    /// Increases every time a device opens; mixer data made for an older device is stale.
    static int deviceGeneration();
    /// The device's sample rate in Hz; this and the two below are 0 while no device is open.
    static int frequency();
    /// The mixing format: AUDIO_S16SYS, which SDL converts to whatever the hardware takes.
    static std::uint16_t sampleFormat();
    /// The device's output channels (2 for stereo).
    static int channelCount();
    /// All of the above at once, for work handed to another thread.
    static DeviceFormat Format();

    /// A free mixer channel (not playing, not fading out), or -1 when all are busy or no device is open.
    static int FindFreeChannel();
    /// Keeps a chunk alive while its channel fades out after its voice let go of it. The chunk is
    /// released once the channel stopped playing it or the device closed.
    static void Retire(int channel, std::unique_ptr<Mix_Chunk> chunk, std::shared_ptr<const void> data);
};

} // namespace engine
