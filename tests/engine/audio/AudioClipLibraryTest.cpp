#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SynthesisedSounds.h"
#include "support/TestWorld.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using engine::AudioClipLibrary;

/// Writes a 16-bit PCM WAV file by hand: the simplest file a sound designer would drop in.
void WriteWav(const std::filesystem::path& path, int rate, int channels, int frames) {
    std::vector<std::int16_t> data(static_cast<std::size_t>(frames * channels));
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] =
            static_cast<std::int16_t>((i / static_cast<std::size_t>(channels)) % 100 < 50 ? 8000 : -8000);
    }
    const auto dataBytes = static_cast<std::uint32_t>(data.size() * 2);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(data.data()), dataBytes);
}

class AudioClipLibraryTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("minibox_sounds_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        previous = AudioClipLibrary::soundsFolder();
        AudioClipLibrary::SetSoundsFolder(folder);
    }
    void TearDown() override {
        AudioClipLibrary::SetSoundsFolder(previous);
        std::filesystem::remove_all(folder);
        TestWorld::TearDown();
    }

    std::filesystem::path folder;
    std::filesystem::path previous;
};

TEST_F(AudioClipLibraryTest, AFileReplacesTheBuiltInSoundAndAddsNewNames) {
    WriteWav(folder / "bottle_jump.wav", 22050, 2, 11025);
    WriteWav(folder / "door_creak.wav", 8000, 1, 4000);

    const auto replaced = AudioClipLibrary::Get("bottle_jump");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->channels(), 2);
    EXPECT_EQ(replaced->sampleRate(), 22050);
    EXPECT_FLOAT_EQ(replaced->length(), 0.5f);
    EXPECT_NEAR(replaced->samples()[0], 8000.0f / 32768.0f, 1e-4f);

    const auto added = AudioClipLibrary::Get("sounds/door_creak");
    ASSERT_TRUE(added);
    EXPECT_FLOAT_EQ(added->length(), 0.5f);
    EXPECT_EQ(AudioClipLibrary::Get("level_done")->name(), "level_done")
        << "names without a file stay built in";
    EXPECT_EQ(AudioClipLibrary::Get("no_such_sound"), nullptr);
}

TEST_F(AudioClipLibraryTest, AnUnreadableFileWarnsAndTheBuiltInSoundStays) {
    std::ofstream(folder / "level_lose.wav") << "not a wave file";
    const auto clip = AudioClipLibrary::Get("level_lose");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), engine::SynthesisedSounds::Make("level_lose")->samples());
    EXPECT_EQ(CountLogsContaining("can't read"), 1);
}

} // namespace
