// Fuzz target for the bottle game's level list reader: any text gives one level a line (a line that does not
// read stands as a level of no rooms, so later lines keep their numbers), and every room index it keeps lies
// inside the catalogue. The first byte picks the catalogue size, so the range check is steered too.
#include "bottle/RandomLevelsData.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "BottleLevelListFuzz: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int catalogueSize = data[0] % 32;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto levels = bottle::RandomLevelsData::Parse(text, "fuzz.jsonl", catalogueSize);
    for (const bottle::RandomLevel& level : levels) {
        for (const int k : level.roomsIndexes) {
            if (k < 0 || k >= catalogueSize) {
                Fail("a kept room index lies outside the catalogue");
            }
        }
    }
    return 0;
}
