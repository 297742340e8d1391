#include "blockpuzzle/PuzzStrings.h"

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>

namespace blockpuzzle {

namespace {

constexpr const char* FOLDER = "blockpuzzle/strings";
constexpr const char* LANGUAGE_KEY = "puzzLanguage";

/// key → language code → text
using Table = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

/// Adds one file's texts; a malformed file or entry is reported with its place and skipped.
void ReadFile(const engine::ResourceEntry& entry, Table& table) {
    const nlohmann::json doc = nlohmann::json::parse(*entry.text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("[PuzzStrings] {}: not a JSON object of texts; its texts are skipped", entry.path);
        return;
    }
    for (const auto& [key, texts] : doc.items()) {
        if (!texts.is_object()) {
            engine::Log::Error("[PuzzStrings] {}: '{}' is not an object of language texts", entry.path, key);
            continue;
        }
        for (const auto& [code, text] : texts.items()) {
            if (text.is_string()) {
                table[key][code] = text.get<std::string>();
            } else {
                engine::Log::Error("[PuzzStrings] {}: '{}.{}' is not a string", entry.path, key, code);
            }
        }
    }
}

struct State {
    std::optional<Table> table;
    std::set<std::string, std::less<>> warned;
};

State& GetState() {
    static State state;
    return state;
}

const Table& LoadedTable() {
    State& s = GetState();
    if (!s.table) {
        s.table.emplace();
        for (const engine::ResourceEntry& entry : engine::Resources::LoadAll(FOLDER)) {
            if (entry.text) {
                ReadFile(entry, *s.table);
            }
        }
    }
    return *s.table;
}

} // namespace

std::string PuzzStrings::Tr(std::string_view key) {
    const Table& table = LoadedTable();
    if (auto found = table.find(key); found != table.end()) {
        const auto& texts = found->second;
        if (auto text = texts.find(std::string(Code(Language()))); text != texts.end()) {
            return text->second;
        }
        if (auto text = texts.find(std::string(Code(EPuzzLanguage::Chinese))); text != texts.end()) {
            return text->second;
        }
    }
    State& s = GetState();
    if (s.warned.insert(std::string(key)).second) {
        engine::Log::Warning("[PuzzStrings] no text for '{}' in {}/", key, FOLDER);
    }
    return std::string(key);
}

EPuzzLanguage PuzzStrings::Language() {
    const std::string code = engine::PlayerPrefs::GetString(LANGUAGE_KEY, "");
    for (EPuzzLanguage language : Languages()) {
        if (code == Code(language)) {
            return language;
        }
    }
    return EPuzzLanguage::Chinese;
}

void PuzzStrings::SetLanguage(EPuzzLanguage language) {
    engine::PlayerPrefs::SetString(LANGUAGE_KEY, std::string(Code(language)));
}

std::string_view PuzzStrings::Code(EPuzzLanguage language) {
    return language == EPuzzLanguage::English ? "en" : "zh";
}

std::string_view PuzzStrings::NativeName(EPuzzLanguage language) {
    return language == EPuzzLanguage::English ? "English" : "简体中文";
}

const std::vector<EPuzzLanguage>& PuzzStrings::Languages() {
    static const std::vector<EPuzzLanguage> all = {EPuzzLanguage::Chinese, EPuzzLanguage::English};
    return all;
}

void PuzzStrings::Reload() {
    GetState() = State{};
}

} // namespace blockpuzzle
