/*
 * Converts the player record to one line of JSON and back. Writing builds an ordered_json, which
 * keeps members in insertion order; reading parses into plain json and looks each member up by
 * name, so order does not matter there. The typed readers throw Error at the first bad value, and
 * the partly filled record is then destroyed by its unique_ptr, so the caller gets a complete
 * record, nullptr or an exception. A member must be added to both directions under the same
 * spelling, or its value is lost on the next load.
 */
#include "bottle/GameDataSerializer.h"

#include "engine/data/JsonNesting.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace bottle {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A short description of a JSON value for error messages: its type and, for scalars, a head of its text.
std::string Describe(const json& value) {
    if (value.is_structured()) {
        return std::string("an ") + (value.is_array() ? "array" : "object");
    }
    // The replacing error handler keeps dump from throwing on invalid UTF-8 while an error message
    // is being built.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    // The limit counts the dumped text, quotes included: a string of 50 plain letters dumps to 52
    // characters and is shown as its opening quote, 39 letters and the dots.
    if (text.size() > 40) {
        text = text.substr(0, 40) + "...";
    }
    return fmt::format("{} {}", value.type_name(), text);
}

// The parser stores whole numbers without a minus sign as unsigned and negative ones as signed,
// hence the two branches. 2147483647 passes the first, 2147483648 falls through to the throw, and
// so does 5.0, because it is stored as a floating-point number.
std::int32_t ReadInt32(const json& value, std::string_view name) {
    if (value.is_number_integer()) { // signed or unsigned, never a fraction
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            // The comparison is made in 64 bits before narrowing; without it 4294967297 would be
            // read as 1.
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return static_cast<std::int32_t>(u);
            }
        } else {
            const auto i = value.get<std::int64_t>();
            if (i >= std::numeric_limits<std::int32_t>::min() &&
                i <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(i);
            }
        }
    }
    throw GameDataSerializer::Error(
        fmt::format("member \"{}\" must be a whole number from -2147483648 to 2147483647, not {}", name,
                    Describe(value)));
}

// Nothing is converted: 0, 1 and the text "true" are all refused.
bool ReadBool(const json& value, std::string_view name) {
    if (!value.is_boolean()) {
        throw GameDataSerializer::Error(
            fmt::format("member \"{}\" must be true or false, not {}", name, Describe(value)));
    }
    return value.get<bool>();
}

LocalDateTime ReadDateTime(const json& value, std::string_view name) {
    // This check must come before get_ref, which throws the JSON library's own exception for
    // another type; FromSaveText translates such exceptions only around the parse.
    if (!value.is_string()) {
        throw GameDataSerializer::Error(
            fmt::format("member \"{}\" must be a date and time text, not {}", name, Describe(value)));
    }
    std::string why;
    auto parsed = LocalDateTime::Parse(value.get_ref<const std::string&>(), &why);
    if (!parsed) {
        throw GameDataSerializer::Error(fmt::format("member \"{}\": {}", name, why));
    }
    return *parsed;
}

// Calls read(value) when the object has the member; a missing member keeps the record's value.
template <class Read> void IfPresent(const json& object, const char* name, Read&& read) {
    // A member stored as null counts as present, so "Gems":null reaches ReadInt32 and is refused
    // instead of keeping the new-record value.
    if (auto it = object.find(name); it != object.end()) {
        read(*it);
    }
}

// Entries keep their stored order and duplicates are not merged. An empty array gives an empty
// list, which is not the same as an absent one. One bad entry throws and discards the whole list.
std::vector<BottleStateData> ReadBottlesStates(const json& array) {
    std::vector<BottleStateData> states;
    states.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        const json& entry = array[i];
        // The index goes into the error text, so a bad flag in the third entry is reported as
        // bottlesStates[2].isUnlocked.
        const std::string where = fmt::format("bottlesStates[{}]", i);
        if (!entry.is_object()) {
            throw GameDataSerializer::Error(
                fmt::format("member \"{}\" must be an object, not {}", where, Describe(entry)));
        }
        BottleStateData state; // a missing member keeps the entry's default
        IfPresent(entry, "bottleType", [&](const json& v) {
            // Only the integer range is checked here, not whether the number belongs to a listed
            // bottle type.
            state.bottleType = static_cast<EBottleType>(ReadInt32(v, where + ".bottleType"));
        });
        IfPresent(entry, "isUnlocked",
                  [&](const json& v) { state.isUnlocked = ReadBool(v, where + ".isUnlocked"); });
        IfPresent(entry, "adsShowed",
                  [&](const json& v) { state.adsShowed = ReadInt32(v, where + ".adsShowed"); });
        states.push_back(state);
    }
    return states;
}

// The four characters are exactly the white space JSON allows; an empty text also finds nothing
// and counts as blank.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::string GameDataSerializer::ToSaveText(const GameData& data) {
    // The order of the assignments below is the order in the text; plain json would sort the
    // members by name.
    ordered_json j = ordered_json::object();
    j["Gems"] = data.Gems;
    j["CurrentLevel"] = data.CurrentLevel;
    j["GamesPlayed"] = data.GamesPlayed;
    j["LastDailyActivity"] = data.LastDailyActivity.ToIso8601();
    j["isDailyUpdateNeeded"] = data.isDailyUpdateNeeded;
    j["FirstTimePurchased"] = data.FirstTimePurchased;
    j["OfflineLevel"] = data.OfflineLevel;
    j["LastMaxReward"] = data.LastMaxReward;
    j["PremiumMode"] = data.PremiumMode;
    j["ConsentDialogShown"] = data.ConsentDialogShown;
    j["AnalyticsConsent"] = data.AnalyticsConsent;
    j["AdvertisingConsent"] = data.AdvertisingConsent;
    j["vibroIsOn"] = data.vibroIsOn;
    // An absent list is written as null and an empty one as [], so that reading can restore the
    // difference.
    if (data.bottlesStates) {
        ordered_json states = ordered_json::array();
        for (const BottleStateData& s : *data.bottlesStates) {
            ordered_json entry = ordered_json::object();
            entry["bottleType"] = static_cast<std::int32_t>(s.bottleType);
            entry["isUnlocked"] = s.isUnlocked;
            entry["adsShowed"] = s.adsShowed;
            states.push_back(std::move(entry));
        }
        j["bottlesStates"] = std::move(states);
    } else {
        j["bottlesStates"] = nullptr;
    }
    j["SoundIsOn"] = data.SoundIsOn();
    j["CurrentBottle"] = static_cast<std::int32_t>(data.CurrentBottle());
    j["IsSubscriptionPaid"] = data.IsSubscriptionPaid;
    j["NoAds"] = data.NoAds;
    j["IsVip"] = data.IsVip;
    j["IsNeedShowShopVip"] = data.IsNeedShowShopVip;
    j["VipModeEnabled"] = data.VipModeEnabled();
    return j.dump(); // no indentation: one line, no spaces
}

// Checks run from cheap to costly: blank text, nesting depth, parse, then the root's type. Blank
// text has to be caught first because the parser would report it as an error rather than as no
// record.
std::unique_ptr<GameData> GameDataSerializer::FromSaveText(std::string_view text) {
    if (IsBlank(text)) {
        return nullptr; // reads as no value at all, like the JSON null
    }
    // Deep nesting is refused before a tree is built; the parse itself then runs in linear time.
    if (const auto deep = engine::JsonNesting::FirstTooDeep(text, MAX_DEPTH)) {
        throw Error(fmt::format("the text nests deeper than {} levels (at byte {})", MAX_DEPTH, *deep));
    }
    json root;
    // Parser exceptions become Error, so callers have one type to catch for unreadable text.
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        throw Error(fmt::format("the text is not JSON: {}", e.what()));
    }
    if (root.is_null()) {
        return nullptr;
    }
    if (!root.is_object()) {
        throw Error(fmt::format("the text must be a JSON object, not {}", Describe(root)));
    }

    // Reading starts from a freshly constructed record, which is where the values of missing
    // members come from: the text {} yields a record with OfflineLevel 1 and Gems 0.
    auto data = std::make_unique<GameData>();
    GameData& d = *data;
    IfPresent(root, "Gems", [&](const json& v) { d.Gems = ReadInt32(v, "Gems"); });
    IfPresent(root, "CurrentLevel", [&](const json& v) { d.CurrentLevel = ReadInt32(v, "CurrentLevel"); });
    IfPresent(root, "GamesPlayed", [&](const json& v) { d.GamesPlayed = ReadInt32(v, "GamesPlayed"); });
    IfPresent(root, "LastDailyActivity",
              [&](const json& v) { d.LastDailyActivity = ReadDateTime(v, "LastDailyActivity"); });
    IfPresent(root, "isDailyUpdateNeeded",
              [&](const json& v) { d.isDailyUpdateNeeded = ReadBool(v, "isDailyUpdateNeeded"); });
    IfPresent(root, "FirstTimePurchased",
              [&](const json& v) { d.FirstTimePurchased = ReadBool(v, "FirstTimePurchased"); });
    IfPresent(root, "OfflineLevel", [&](const json& v) { d.OfflineLevel = ReadInt32(v, "OfflineLevel"); });
    IfPresent(root, "LastMaxReward", [&](const json& v) { d.LastMaxReward = ReadInt32(v, "LastMaxReward"); });
    IfPresent(root, "PremiumMode", [&](const json& v) { d.PremiumMode = ReadBool(v, "PremiumMode"); });
    IfPresent(root, "ConsentDialogShown",
              [&](const json& v) { d.ConsentDialogShown = ReadBool(v, "ConsentDialogShown"); });
    IfPresent(root, "AnalyticsConsent",
              [&](const json& v) { d.AnalyticsConsent = ReadBool(v, "AnalyticsConsent"); });
    IfPresent(root, "AdvertisingConsent",
              [&](const json& v) { d.AdvertisingConsent = ReadBool(v, "AdvertisingConsent"); });
    IfPresent(root, "vibroIsOn", [&](const json& v) { d.vibroIsOn = ReadBool(v, "vibroIsOn"); });
    IfPresent(root, "bottlesStates", [&](const json& v) {
        if (v.is_null()) {
            d.bottlesStates.reset();
        } else if (v.is_array()) {
            d.bottlesStates = ReadBottlesStates(v);
        } else {
            throw Error(
                fmt::format("member \"bottlesStates\" must be an array or null, not {}", Describe(v)));
        }
    });
    // Properties go through their setters; the new record has no subscribers yet, so no handler runs.
    IfPresent(root, "SoundIsOn", [&](const json& v) { d.SetSoundIsOn(ReadBool(v, "SoundIsOn")); });
    IfPresent(root, "CurrentBottle", [&](const json& v) {
        d.SetCurrentBottle(static_cast<EBottleType>(ReadInt32(v, "CurrentBottle")));
    });
    IfPresent(root, "IsSubscriptionPaid",
              [&](const json& v) { d.IsSubscriptionPaid = ReadBool(v, "IsSubscriptionPaid"); });
    IfPresent(root, "NoAds", [&](const json& v) { d.NoAds = ReadBool(v, "NoAds"); });
    // The flag is restored directly, not through EnableVip, which would also unlock the premium
    // bottles on top of the list just read.
    IfPresent(root, "IsVip", [&](const json& v) { d.IsVip = ReadBool(v, "IsVip"); });
    IfPresent(root, "IsNeedShowShopVip",
              [&](const json& v) { d.IsNeedShowShopVip = ReadBool(v, "IsNeedShowShopVip"); });
    IfPresent(root, "VipModeEnabled",
              [&](const json& v) { d.SetVipModeEnabled(ReadBool(v, "VipModeEnabled")); });
    return data;
}

} // namespace bottle
