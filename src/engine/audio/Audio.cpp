#include "engine/audio/Audio.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string_view>
#include <vector>

namespace engine {

namespace {
struct Retired {
    int channel;
    int generation;
    std::unique_ptr<Mix_Chunk> chunk;
    std::shared_ptr<const void> data;
};

struct DeviceState {
    bool initialized = false;
    bool open = false;
    int generation = 0;
    int frequency = 0;
    std::uint16_t format = 0;
    int channels = 0;
    std::vector<Retired> retired;
};
// Never destroyed: voices of objects torn down at exit still reach it, and the mixer thread may read
// retired chunks until the process ends.
DeviceState& AudioStatics() {
    static auto* state = new DeviceState;
    return *state;
}

// SDL's messages end without a newline, but a driver may add one; the warning must stay one line.
std::string OneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return out;
}

void Sweep() {
    auto& s = AudioStatics();
    std::erase_if(s.retired, [&](const Retired& r) {
        return !s.open || r.generation != s.generation || Mix_Playing(r.channel) == 0 ||
               Mix_GetChunk(r.channel) != r.chunk.get();
    });
}
} // namespace

bool Audio::Init(bool headless) {
    return InitWithDriver(headless ? "dummy" : "");
}

bool Audio::InitWithDriver(const std::string& driver) {
    auto& s = AudioStatics();
    if (s.initialized) {
        return s.open;
    }
    s.initialized = true;
    if (!driver.empty()) {
        // Override: a driver named in the environment must not win over the headless choice.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio: no sound device ({}); the game runs silent", OneLine(SDL_GetError()));
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("Audio: no sound device ({}); the game runs silent", OneLine(Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        return false;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(MIXER_CHANNELS);
    s.open = true;
    ++s.generation;
    s.frequency = frequency;
    s.format = format;
    s.channels = channels;
    return true;
}

void Audio::Shutdown() {
    auto& s = AudioStatics();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.open = false;
    s.initialized = false;
    s.frequency = 0;
    s.format = 0;
    s.channels = 0;
    s.retired.clear();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

bool Audio::IsInitialized() {
    return AudioStatics().initialized;
}
bool Audio::IsOpen() {
    return AudioStatics().open;
}
int Audio::deviceGeneration() {
    return AudioStatics().generation;
}
int Audio::frequency() {
    return AudioStatics().frequency;
}
std::uint16_t Audio::sampleFormat() {
    return AudioStatics().format;
}
int Audio::channelCount() {
    return AudioStatics().channels;
}

DeviceFormat Audio::Format() {
    const auto& s = AudioStatics();
    return {s.open, s.generation, s.frequency, s.format, s.channels};
}

int Audio::FindFreeChannel() {
    if (!AudioStatics().open) {
        return -1;
    }
    Sweep();
    // Only the main thread starts channels, so a channel found idle here stays ours until we play on it;
    // the mixer thread can only make more channels idle.
    for (int channel = 0; channel < MIXER_CHANNELS; ++channel) {
        if (Mix_Playing(channel) == 0) {
            return channel;
        }
    }
    return -1;
}

void Audio::Retire(int channel, std::unique_ptr<Mix_Chunk> chunk, std::shared_ptr<const void> data) {
    auto& s = AudioStatics();
    if (!s.open || channel < 0) {
        return;
    }
    Sweep();
    s.retired.push_back({channel, s.generation, std::move(chunk), std::move(data)});
}

} // namespace engine
