// Fuzz target for the bottle game's save text reader on its own: any text gives a record, the null
// (nullptr), or a GameDataSerializer::Error with a reason; nothing else escapes. A record that reads is
// written back, and that text reads back as a record that writes the same text again. BottleLoadFuzz takes
// the same inputs through the store and the game's start-up.
#include "bottle/GameData.h"
#include "bottle/GameDataSerializer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "BottleSaveFuzz: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using bottle::GameDataSerializer;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<bottle::GameData> record;
    try {
        record = GameDataSerializer::FromSaveText(text);
    } catch (const GameDataSerializer::Error& e) {
        if (std::string_view(e.what()).empty()) {
            Fail("an error without a reason");
        }
        return 0;
    } catch (...) {
        Fail("the reader threw something other than GameDataSerializer::Error");
    }
    if (!record) {
        return 0;
    }
    const std::string written = GameDataSerializer::ToSaveText(*record);
    try {
        const auto again = GameDataSerializer::FromSaveText(written);
        if (!again || GameDataSerializer::ToSaveText(*again) != written) {
            Fail("a record written does not read back as itself");
        }
    } catch (...) {
        Fail("a record written cannot be read");
    }
    return 0;
}
