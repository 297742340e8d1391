/*
 * Holds the fixed theme table and answers from PlayerPrefs which themes are owned and which one is
 * in use. Nothing is cached: Selected reads the stored id on each call and checks it against the
 * table and the ownership keys. Select and SetOwned write those keys, and neither deducts coins.
 */
#include "blockpuzzle/BlockTheme.h"

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"

#include <set>

namespace blockpuzzle {

namespace {
std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> warned;
    return warned;
}

/// Warns once per stored theme id that cannot be used.
void WarnUnusable(const std::string& id) {
    // insert reports true only for an id not yet in the set, which limits the log to one line per
    // id.
    if (Warned().insert(id).second) {
        engine::Log::Warning("[BlockTheme] stored theme '{}' is unknown or not owned; using '{}'", id,
                             BlockTheme::Classic().id);
    }
}
} // namespace

const std::vector<BlockTheme>& BlockTheme::All() {
    // Prices follow the coin income: 100 at the start and 10 for every finished game.
    static const std::vector<BlockTheme> themes = {
        {"classic", 0, {0xFF5A5F, 0xFF9F1C, 0xFFD23F, 0x3DDC84, 0x2EC4F1, 0x5B6CFF, 0xC56BFF}, 0x3A3A48},
        {"candy", 100, {0xFF8FAB, 0xFFB38A, 0xFFE27A, 0x9BE7A6, 0x8AD8FF, 0xA9A6FF, 0xE3A6FF}, 0x4A3A50},
        {"ocean", 200, {0x0EA5E9, 0x22D3EE, 0x2DD4BF, 0x34D399, 0x60A5FA, 0x818CF8, 0xA5F3FC}, 0x1E2A3A},
        {"forest", 300, {0xA3E635, 0x4ADE80, 0x34D399, 0xFACC15, 0xF59E0B, 0x86EFAC, 0xD9A066}, 0x2F3A2A},
        {"neon", 500, {0xFF2E88, 0xFF6B00, 0xFAFF00, 0x00FF85, 0x00E5FF, 0x7C4DFF, 0xFF00E5}, 0x26203A},
    };
    return themes;
}

const BlockTheme* BlockTheme::Find(std::string_view id) {
    for (const BlockTheme& theme : All()) {
        if (theme.id == id) {
            return &theme;
        }
    }
    return nullptr;
}

const BlockTheme& BlockTheme::Classic() {
    return All().front();
}

const BlockTheme& BlockTheme::Selected() {
    const std::string id = engine::PlayerPrefs::GetString(SELECTED_KEY, Classic().id);
    const BlockTheme* theme = Find(id);
    if (theme == nullptr || !IsOwned(id)) {
        WarnUnusable(id);
        return Classic();
    }
    return *theme;
}

bool BlockTheme::IsOwned(std::string_view id) {
    const BlockTheme* theme = Find(id);
    if (theme == nullptr) {
        return false;
    }
    // A free theme needs no stored key, so it is owned even with an empty store.
    return theme->price == 0 || engine::PlayerPrefs::GetInt(OWNED_KEY_PREFIX + theme->id, 0) == 1;
}

void BlockTheme::SetOwned(std::string_view id) {
    // An unknown id writes nothing, so no stray ownership key appears.
    if (const BlockTheme* theme = Find(id)) {
        engine::PlayerPrefs::SetInt(OWNED_KEY_PREFIX + theme->id, 1);
    }
}

bool BlockTheme::Select(std::string_view id) {
    // IsOwned is also false for unknown ids, so this one test covers both refusals.
    if (!IsOwned(id)) {
        return false;
    }
    engine::PlayerPrefs::SetString(SELECTED_KEY, std::string(id));
    return true;
}

void BlockTheme::ForgetWarnings() {
    Warned().clear();
}

} // namespace blockpuzzle
