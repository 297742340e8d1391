/*
 * Reads a folder of JSON texts into a nested map at the first lookup and answers each Tr from that
 * map. Loaded fills it once, Tr picks the language and falls back, and Reload empties it together
 * with the record of warnings. Formatted stands apart and fills placeholders.
 */
#include "common/StringTable.h"

#include "common/AppLanguage.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

#include <nlohmann/json.hpp>

namespace common {

namespace {

using Table = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

/// Adds one file's texts; a malformed file or entry is reported with its place and skipped.
void ReadTextFile(const std::string& owner, const engine::ResourceEntry& entry, Table& table) {
    // With exceptions off, bad JSON gives a discarded value, which is not an object, so the check
    // below catches it too.
    const nlohmann::json doc = nlohmann::json::parse(*entry.text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("[{}] {}: not a JSON object of texts; its texts are skipped", owner, entry.path);
        return;
    }
    for (const auto& [key, texts] : doc.items()) {
        if (!texts.is_object()) {
            engine::Log::Error("[{}] {}: '{}' is not an object of language texts", owner, entry.path, key);
            continue;
        }
        for (const auto& [code, text] : texts.items()) {
            if (text.is_string()) {
                // A later file with the same key and code overwrites the earlier text.
                table[key][code] = text.get<std::string>();
            } else {
                engine::Log::Error("[{}] {}: '{}.{}' is not a string", owner, entry.path, key, code);
            }
        }
    }
}

} // namespace

StringTable::StringTable(std::string owner, std::string folder)
    : owner_(std::move(owner)), folder_(std::move(folder)) {}

const StringTable::Table& StringTable::Loaded() {
    if (!table_) {
        // Made before reading, so a folder without texts leaves an empty table and is not read
        // again at each lookup.
        table_.emplace();
        for (const engine::ResourceEntry& entry : engine::Resources::LoadAll(folder_)) {
            if (entry.text) {
                ReadTextFile(owner_, entry, *table_);
            }
        }
    }
    return *table_;
}

std::string StringTable::Tr(std::string_view key) {
    const Table& table = Loaded();
    if (auto found = table.find(key); found != table.end()) {
        const auto& texts = found->second;
        for (ELanguage language : {AppLanguage::Current(), ELanguage::Chinese}) {
            if (auto text = texts.find(std::string(AppLanguage::Code(language))); text != texts.end()) {
                return text->second;
            }
        }
    }
    // insert reports true on the first miss of a key, which limits it to one warning until Reload.
    if (warned_.insert(std::string(key)).second) {
        engine::Log::Warning("[{}] no text for '{}' in {}/", owner_, key, folder_);
    }
    return std::string(key);
}

void StringTable::Reload() {
    table_.reset();
    warned_.clear();
}

std::string Formatted(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    auto value = values.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "{}/{}" with 3 and 5 gives "3/5"; a lone "{" at the end compares as one character and is
        // copied.
        if (value != values.end() && text.compare(i, 2, "{}") == 0) {
            out += *value++;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace common
