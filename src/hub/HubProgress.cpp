/*
 * Turns values the games have stored into a card's progress line. Text picks the reader for the
 * game, the reader checks type and range and returns an empty optional when there is nothing to
 * show, and Grouped formats what is left. Nothing is cached, so each call reads the preferences
 * again.
 */
#include "hub/HubProgress.h"

#include "common/StringTable.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "hub/HubStrings.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace hub {

namespace {

// The puzzle's mode names, as they end its per-mode keys.
constexpr const char* PUZZ_MODES[] = {"CLASSIC", "TIMED", "BLAST", "ADVANCE", "CHALLENGE"};
constexpr const char* BOTTLE_RECORD = "GameData_save_v001";

/// The int under key when it is stored as an int; a key of another type is reported, not read.
std::optional<long long> StoredInt(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    // HasKey has already ruled out a missing key, so getting this default back is taken to mean a
    // value of another type.
    constexpr int ABSENT = std::numeric_limits<int>::min();
    const int value = engine::PlayerPrefs::GetInt(key, ABSENT);
    if (value == ABSENT) {
        engine::Log::Warning("[HubProgress] '{}' does not hold a whole number; its progress is not shown",
                             key);
        return std::nullopt;
    }
    return value;
}

// The bound is strict: with floor 0, a value of 0 becomes empty and 1 passes; an empty value stays
// empty.
std::optional<long long> Above(std::optional<long long> value, long long floor) {
    return value && *value > floor ? value : std::nullopt;
}

} // namespace

std::optional<long long> HubProgress::PuzzBestScore() {
    std::optional<long long> best;
    for (const char* mode : PUZZ_MODES) {
        // Modes without a stored score are skipped, so stored scores of 120 and 300 give 300
        // whatever their order.
        if (auto score = StoredInt(std::string("BestScore_") + mode); score && (!best || *score > *best)) {
            best = score;
        }
    }
    return Above(best, 0);
}

std::optional<long long> HubProgress::MergeMaxScore() {
    return Above(StoredInt("MaxScore"), 0);
}

std::optional<long long> HubProgress::PhysicsNextLevel() {
    // Index 0, the first level, gives no line; index 4 is shown as level 5.
    const auto index = Above(StoredInt("Level"), 0);
    return index ? std::optional(*index + 1) : std::nullopt;
}

std::optional<long long> HubProgress::SkyhopLevel() {
    if (!engine::PlayerPrefs::HasKey(BOTTLE_RECORD)) {
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON yields a discarded value, which fails the is_object
    // test below instead of throwing.
    const nlohmann::json record =
        nlohmann::json::parse(engine::PlayerPrefs::GetString(BOTTLE_RECORD), nullptr, false);
    const auto level = record.is_object() ? record.find("CurrentLevel") : record.end();
    if (!record.is_object() || level == record.end() || !level->is_number_integer()) {
        engine::Log::Warning("[HubProgress] '{}' has no whole CurrentLevel; the bottle game's level is not "
                             "shown",
                             BOTTLE_RECORD);
        return std::nullopt;
    }
    const auto index = level->get<long long>();
    // The upper bound keeps index + 1 within the range of int.
    return index > 0 && index < std::numeric_limits<int>::max() ? std::optional(index + 1) : std::nullopt;
}

std::string HubProgress::Text(EHubGame game) {
    const auto line = [](const char* key, std::optional<long long> value) {
        return value ? common::Formatted(HubStrings::Tr(key), {Grouped(*value)}) : std::string();
    };
    switch (game) {
    case EHubGame::Skyhop:
        return line("progress.level", SkyhopLevel());
    case EHubGame::Puzz:
        return line("progress.best", PuzzBestScore());
    case EHubGame::Merge:
        return line("progress.best", MergeMaxScore());
    case EHubGame::Physics:
        return line("progress.nextLevel", PhysicsNextLevel());
    }
    // Reached only by a value outside the enum.
    return {};
}

std::string HubProgress::Grouped(long long value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(value);
    // The sign is taken off first so that only digits are counted; otherwise -300 would become
    // "-,300".
    if (negative) {
        digits.erase(0, 1);
    }
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: in 3010 that is at i = 1,
        // with three left. The i > 0 test keeps 300 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

} // namespace hub
