/*
 * Turns the JSON text of the screens settings into a ScreensSettings object. Load fetches the text
 * and hands it to Parse, which runs Read; Read and its helpers throw Invalid at the first problem,
 * and Parse turns that into an empty result with a message. Settings are therefore returned whole
 * or not at all. Find then searches the finished list.
 */
#include "bottle/ui/ScreensSettings.h"

#include "engine/data/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bottle {

namespace {

// Carries the complete message from the helpers to Parse, which catches it; it must not be thrown
// outside Parse's try block.
struct Invalid {
    std::string what;
};

// A missing key and a null both give an empty string, which later means "no template"; any other
// value that is not a string is an error.
std::string ReadString(const nlohmann::json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return {};
    }
    if (!found->is_string()) {
        throw Invalid{fmt::format("{}: \"{}\" is not a text", where, key)};
    }
    return found->get<std::string>();
}

EScreenType ReadType(const nlohmann::json& value, const std::string& where) {
    if (value.is_string()) {
        if (const auto type = ParseScreenType(value.get<std::string>())) {
            return *type;
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        // A number is accepted only if it equals a listed screen type, so an unknown one never
        // becomes an enum value. A fraction such as 1.0 is no integer in JSON terms and falls
        // through to the error, as does an unknown name.
        for (const auto& [name, type] : ScreenTypeNames()) {
            if (static_cast<long long>(type) == number) {
                return type;
            }
        }
    }
    throw Invalid{fmt::format("{}: screenType {} is no screen type", where, value.dump())};
}

ScreensSettings Read(const nlohmann::json& root, const std::string& where) {
    if (!root.is_object()) {
        throw Invalid{where + ": expects an object with hudPrefab and screensPrefabs"};
    }
    ScreensSettings settings;
    settings.hudPrefab = ReadString(root, "hudPrefab", where);
    const auto list = root.find("screensPrefabs");
    // A missing list is allowed and leaves the settings without screens; a list of the wrong kind
    // is an error.
    if (list == root.end()) {
        return settings;
    }
    if (!list->is_array()) {
        throw Invalid{where + ": screensPrefabs is not a list"};
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        // Names the entry by its index from 0, so the third entry's messages contain
        // "screensPrefabs[2]".
        const std::string at = fmt::format("{}: screensPrefabs[{}]", where, i);
        if (!entry.is_object() || !entry.contains("screenType")) {
            throw Invalid{at + " needs a screenType"};
        }
        settings.screensPrefabs.push_back(
            {ReadType(entry.at("screenType"), at), ReadString(entry, "screenPrefab", at)});
    }
    return settings;
}

} // namespace

const ScreenData* ScreensSettings::Find(EScreenType type) const {
    for (const ScreenData& data : screensPrefabs) {
        // An entry without a template is skipped, so a later one of the same type can still match.
        // The result points into screensPrefabs and is valid only until that list changes or is
        // destroyed.
        if (data.screenType == type && !data.screenPrefab.empty()) {
            return &data;
        }
    }
    return nullptr;
}

std::optional<ScreensSettings> ScreensSettings::Parse(std::string_view text, const std::string& where,
                                                      std::string* error) {
    // With exceptions switched off, bad JSON comes back as a discarded value, which is tested
    // below and reported like the other errors.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    try {
        if (root.is_discarded()) {
            throw Invalid{where + ": not JSON"};
        }
        return Read(root, where);
    } catch (const Invalid& invalid) {
        // The caller may pass null to go without the message. On success error is left untouched,
        // so the returned optional is what tells success from failure.
        if (error != nullptr) {
            *error = invalid.what;
        }
        return std::nullopt;
    }
}

std::optional<ScreensSettings> ScreensSettings::Load(std::string_view path, std::string* error) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        if (error != nullptr) {
            *error = fmt::format("no screens settings at {}", path);
        }
        return std::nullopt;
    }
    return Parse(*text, std::string(path), error);
}

} // namespace bottle
