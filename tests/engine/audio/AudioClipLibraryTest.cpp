/*
 * Checks how sound names turn into clips: from WAV files in a folder, from registered recipes, and
 * from clips prepared on a worker thread. Each fixture test gets a folder of its own, into which
 * WriteWav puts files, and then asks the static AudioClipLibrary by name. Two test recipes leave
 * traces in atomics, which show what thread ran them and whether they had finished. The last test
 * uses SoundRecipeRegistry alone and clears it at both ends, since its contents are static.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SoundRecipeRegistry.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using engine::AudioClipLibrary;
using engine::SoundRecipeRegistry;

/// Writes a 16-bit PCM WAV file by hand: the simplest file a sound designer would drop in.
void WriteWav(const std::filesystem::path& path, int rate, int channels, int frames) {
    // One entry per channel per frame, interleaved: 11025 stereo frames make 22050 samples and
    // 44100 bytes.
    std::vector<std::int16_t> data(static_cast<std::size_t>(frames * channels));
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Dividing by the channel count gives the frame index, so all channels carry the same
        // square wave: 50 frames high, then 50 low. The first sample is 8000, which reads back as
        // 8000 / 32768, about 0.244.
        data[i] =
            static_cast<std::int16_t>((i / static_cast<std::size_t>(channels)) % 100 < 50 ? 8000 : -8000);
    }
    const auto dataBytes = static_cast<std::uint32_t>(data.size() * 2);
    std::ofstream out(path, std::ios::binary);
    // Values go out in the machine's own byte order, which matches the WAV format on a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame. For 22050 Hz stereo these are 88200 and 4; they must
    // agree with the rate, channels and 16 bits around them.
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(data.data()), dataBytes);
}

// Recipes that show where and when they ran: one notes its thread, one takes a while.
std::atomic<std::thread::id> recipeThread;
std::shared_ptr<engine::AudioClip> ThreadNoting() {
    recipeThread = std::this_thread::get_id();
    return audio_test::TestTone(0.1f, 500, "test_thread");
}
std::atomic<bool> slowDone{false};
std::shared_ptr<engine::AudioClip> Slow() {
    // Long enough for a test to look at the library while this recipe is still running.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    auto clip = audio_test::TestTone(0.2f, 300, "test_slow");
    // Set after the clip is built, so true means the recipe's work is done.
    slowDone = true;
    return clip;
}

/// The dummy device open, the test recipes registered and an empty sounds folder of the test's own.
class AudioClipLibraryTest : public audio_test::AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        SoundRecipeRegistry::Register({{"test_thread", "notes its thread", false, ThreadNoting},
                                       {"test_slow", "takes 150 ms", false, Slow}});
        // CTest runs each test in a process of its own, in parallel, and under the sanitizers a fixture
        // lands at the same address in each: the process id keeps their folders apart.
        folder =
            std::filesystem::temp_directory_path() / ("minibox_sounds_" + std::to_string(getpid()) + "_" +
                                                      std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        // Kept so that TearDown can give the static library its former folder back.
        previous = AudioClipLibrary::soundsFolder();
        AudioClipLibrary::SetSoundsFolder(folder);
    }
    void TearDown() override {
        // The library is pointed away from the folder before the folder is deleted.
        AudioClipLibrary::SetSoundsFolder(previous);
        std::filesystem::remove_all(folder);
        AudioWorld::TearDown();
    }

    std::filesystem::path folder;
    std::filesystem::path previous;
};

TEST_F(AudioClipLibraryTest, AFileReplacesTheRecipeAndAddsNewNames) {
    // These files appear after the folder was set, so the library has to find them later than
    // that. 11025 frames at 22050 Hz and 4000 at 8000 Hz both last 0.5 s.
    WriteWav(folder / "test_blip.wav", 22050, 2, 11025);
    WriteWav(folder / "door_creak.wav", 8000, 1, 4000);

    const auto replaced = AudioClipLibrary::Get("test_blip");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->channels(), 2);
    EXPECT_EQ(replaced->sampleRate(), 22050);
    EXPECT_FLOAT_EQ(replaced->length(), 0.5f);
    EXPECT_NEAR(replaced->samples()[0], 8000.0f / 32768.0f, 1e-4f);

    // The "sounds/" prefix is optional: this finds door_creak.wav in the folder itself.
    const auto added = AudioClipLibrary::Get("sounds/door_creak");
    ASSERT_TRUE(added);
    EXPECT_FLOAT_EQ(added->length(), 0.5f);
    EXPECT_EQ(AudioClipLibrary::Get("test_jingle")->name(), "test_jingle")
        << "names without a file use the recipe";
    EXPECT_EQ(AudioClipLibrary::Get("no_such_sound"), nullptr);
}

TEST_F(AudioClipLibraryTest, AnUnreadableFileWarnsAndTheRecipeStays) {
    std::ofstream(folder / "test_jingle.wav") << "not a wave file";
    const auto clip = AudioClipLibrary::Get("test_jingle");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), SoundRecipeRegistry::Make("test_jingle")->samples());
    EXPECT_EQ(CountLogsContaining("can't read"), 1);
}

TEST_F(AudioClipLibraryTest, PreparedClipsAreMadeOnAWorkerAndAreTheClipsGetHandsOut) {
    // Starts out as this thread, so the check below fails both when the recipe ran here and when
    // it didn't run at all.
    recipeThread = std::this_thread::get_id();
    WriteWav(folder / "door_creak.wav", 8000, 1, 4000);
    AudioClipLibrary::Prepare(
        {"test_thread", "sounds/test_jingle", "test_hum", "door_creak", "no_such_sound"});
    EXPECT_TRUE(AudioClipLibrary::IsReady("door_creak")) << "a sound file is read at once";
    // Ready means there is nothing to wait for, which also holds for a name with neither file nor
    // recipe; Get then returns null.
    EXPECT_TRUE(AudioClipLibrary::IsReady("no_such_sound"));
    AudioClipLibrary::WaitUntilPrepared();
    // Has to come before the loop: Make runs the test_thread recipe on this thread and overwrites
    // the note.
    EXPECT_NE(recipeThread.load(), std::this_thread::get_id());
    for (const char* name : {"test_thread", "test_jingle", "test_hum"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(AudioClipLibrary::IsReady(name));
        const auto clip = AudioClipLibrary::Get(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples(), SoundRecipeRegistry::Make(name)->samples())
            << "the same sound as made here";
        // Compares pointers, not samples: the name with and without its prefix must lead to one
        // shared clip.
        EXPECT_EQ(AudioClipLibrary::Get(std::string("sounds/") + name), clip) << "made once, shared";
    }
    EXPECT_EQ(AudioClipLibrary::Get("door_creak")->sampleRate(), 8000);
    EXPECT_EQ(AudioClipLibrary::Get("no_such_sound"), nullptr);
    // Asking for the unknown name, in Prepare and in Get, must not log a warning either.
    EXPECT_TRUE(logs().empty());
}

TEST_F(AudioClipLibraryTest, GetWaitsForAClipStillInTheMaking) {
    AudioClipLibrary::Prepare({"test_slow"});
    EXPECT_FALSE(AudioClipLibrary::IsReady("test_slow")) << "Prepare returns before the recipe is done";
    // Blocks until the worker delivers, so a caller never sees null for a clip that is merely
    // unfinished.
    const auto clip = AudioClipLibrary::Get("test_slow");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.2f);
    EXPECT_TRUE(AudioClipLibrary::IsReady("test_slow"));
}

TEST_F(AudioClipLibraryTest, ClearWaitsForTheWorkerAndForgetsWhatItMade) {
    // The flag outlives a test, so it is reset in case an earlier one ran the slow recipe in this
    // process.
    slowDone = false;
    AudioClipLibrary::Prepare({"test_blip", "test_slow"});
    // Holding this pointer keeps the old clip alive past Clear, so the new clip can't be given the
    // same address and the comparison of pointers means something.
    const auto before = AudioClipLibrary::Get("test_blip");
    AudioClipLibrary::Clear();
    EXPECT_TRUE(slowDone) << "the worker's clip was finished before its library state went";
    EXPECT_FALSE(AudioClipLibrary::IsReady("test_slow"));
    const auto after = AudioClipLibrary::Get("test_blip");
    ASSERT_TRUE(after);
    EXPECT_NE(after, before) << "made again after Clear";
    EXPECT_EQ(after->samples(), before->samples());
    AudioClipLibrary::Prepare({"test_blip"}); // made already: nothing to do
    EXPECT_EQ(AudioClipLibrary::Get("test_blip"), after);
}

TEST(SoundRecipeRegistry, RegisteringANameAgainReplacesItsRecipeInPlace) {
    SoundRecipeRegistry::Clear();
    SoundRecipeRegistry::Register(audio_test::TestRecipes());
    const auto other = [] { return audio_test::TestTone(0.1f, 200, "test_hum"); };
    SoundRecipeRegistry::Register({"test_hum", "a shorter hum", false, other});
    // Three names, not four: the second registration takes over the existing entry.
    EXPECT_EQ(SoundRecipeRegistry::Names(),
              (std::vector<std::string>{"test_blip", "test_hum", "test_jingle"}));
    ASSERT_NE(SoundRecipeRegistry::Find("test_hum"), nullptr);
    EXPECT_FALSE(SoundRecipeRegistry::Find("test_hum")->loop);
    EXPECT_FLOAT_EQ(SoundRecipeRegistry::Make("test_hum")->length(), 0.1f);
    EXPECT_EQ(SoundRecipeRegistry::Find("no_such_sound"), nullptr);
    EXPECT_EQ(SoundRecipeRegistry::Make("no_such_sound"), nullptr);
    SoundRecipeRegistry::Clear();
    EXPECT_TRUE(SoundRecipeRegistry::All().empty());
}

} // namespace
