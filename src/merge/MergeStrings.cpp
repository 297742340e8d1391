#include "merge/MergeStrings.h"

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>

namespace merge {

namespace {

constexpr const char* STRINGS = "merge/strings";

/// key → language code → text
using Table = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

struct State {
    std::optional<Table> table;
    std::set<std::string, std::less<>> warned;
};

State& GetState() {
    static State state;
    return state;
}

Table ReadTable() {
    Table table;
    const std::optional<std::string> text = engine::Resources::LoadText(STRINGS);
    if (!text) {
        engine::Log::Error("[MergeStrings] the text asset '{}' is missing under {}; keys are shown instead",
                           STRINGS, engine::Resources::Root().string());
        return table;
    }
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("[MergeStrings] {}: not a JSON object of texts; keys are shown instead", STRINGS);
        return table;
    }
    for (const auto& [key, texts] : doc.items()) {
        if (!texts.is_object()) {
            engine::Log::Error("[MergeStrings] {}: '{}' is not an object of language texts", STRINGS, key);
            continue;
        }
        for (const auto& [code, value] : texts.items()) {
            if (value.is_string()) {
                table[key][code] = value.get<std::string>();
            } else {
                engine::Log::Error("[MergeStrings] {}: '{}.{}' is not a string", STRINGS, key, code);
            }
        }
    }
    return table;
}

} // namespace

bool MergeStrings::English() {
    return engine::PlayerPrefs::GetString(LANGUAGE_KEY, "zh") == "en";
}

std::string MergeStrings::Tr(std::string_view key) {
    State& s = GetState();
    if (!s.table) {
        s.table = ReadTable();
    }
    if (auto found = s.table->find(key); found != s.table->end()) {
        const auto& texts = found->second;
        if (auto text = texts.find(English() ? "en" : "zh"); text != texts.end()) {
            return text->second;
        }
        if (auto text = texts.find("zh"); text != texts.end()) {
            return text->second;
        }
    }
    if (s.warned.insert(std::string(key)).second) {
        engine::Log::Warning("[MergeStrings] no text for '{}'; add it to assets/{}.json", key, STRINGS);
    }
    return std::string(key);
}

void MergeStrings::Reload() {
    GetState() = State{};
}

} // namespace merge
