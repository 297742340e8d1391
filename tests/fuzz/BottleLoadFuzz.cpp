// Fuzz target for the bottle game's start-up with whatever text the store holds under the save key:
// LoadOrCreate ends with a usable record (a full bottle list and a save text that reads back as itself),
// reports only readable errors, keeps an unreadable text aside byte for byte, and never crashes. Each input
// also writes a full record through the store, so this runs slower than BottleSaveFuzz, the reader alone.
#include "bottle/GameData.h"
#include "bottle/GameDataSerializer.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "BottleLoadFuzz: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using bottle::GameData;
    using bottle::GameDataSerializer;
    static const bool ready = [] {
        engine::Log::SetStderrEnabled(false);
        engine::PlayerPrefs::OpenInMemory();
        return true;
    }();
    (void)ready;

    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::PlayerPrefs::DeleteAll();
    if (!engine::PlayerPrefs::SetString(GameData::SaveKey(), text)) {
        Fail("the store refused the input");
    }

    // The reader on its own: a record, the null (nullptr), or an Error with a message; nothing else.
    bool readable = true;
    try {
        (void)GameDataSerializer::FromSaveText(text);
    } catch (const GameDataSerializer::Error& e) {
        readable = false;
        if (std::string(e.what()).empty()) {
            Fail("an error without a reason");
        }
    } catch (...) {
        Fail("the reader threw something other than GameDataSerializer::Error");
    }

    auto record = GameData::LoadOrCreate();
    if (!record || !record->bottlesStates) {
        Fail("no usable record");
    }
    for (bottle::EBottleType type : bottle::ALL_BOTTLE_TYPES) {
        if (record->GetBottleStateData(type) == nullptr) {
            Fail("a bottle type without an entry");
        }
    }
    if (!readable && engine::PlayerPrefs::GetString(GameData::UnreadableKey()) != text) {
        Fail("an unreadable text was not kept aside unchanged");
    }

    record->Save();
    const std::string saved = engine::PlayerPrefs::GetString(GameData::SaveKey());
    try {
        auto again = GameDataSerializer::FromSaveText(saved);
        if (!again || GameDataSerializer::ToSaveText(*again) != saved) {
            Fail("the saved text does not read back as itself");
        }
    } catch (...) {
        Fail("the saved text cannot be read");
    }
    return 0;
}
