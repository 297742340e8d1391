// The player record: its save text, loading stored texts good and bad, and its operations and events.
// Sections: helpers · first start · reading stored texts · unreadable texts · gems · VIP · properties ·
// bottle states · the instance.
#include "bottle/GameData.h"
#include "bottle/GameDataSerializer.h"
#include "bottle/GameDataWorld.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace bottle_tests {
namespace {

using bottle::BottleStateData;
using bottle::EBottleType;
using bottle::GameData;
using nlohmann::ordered_json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// --- helpers ----------------------------------------------------------------------------------------------

using PlayerRecord = GameDataWorld;

// Sets the process time zone (a POSIX TZ string, no zone files needed) for one scope.
class ScopedTimeZone {
public:
    // Copies the old value, because the pointer from getenv may not survive the setenv below.
    // hadOld_ tells a variable that was not set from one set to an empty text.
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
            hadOld_ = true;
        }
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again; changing the variable alone need not affect later
        // local time conversions.
        tzset();
    }
    // Puts the zone back however the scope ends, so tests that run later in the same process see
    // the zone they started with.
    ~ScopedTimeZone() {
        if (hadOld_) {
            setenv("TZ", old_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string old_;
    bool hadOld_ = false;
};

// The UTC instant of an ISO 8601 text of the save's form, in whole seconds since 1970.
std::int64_t UtcSeconds(const std::string& iso) {
    using namespace std::chrono;
    // The fields sit at fixed positions: in "2025-06-30T23:59:59" the year starts at 0, the month
    // at 5, the day at 8, the hour at 11, the minute at 14 and the second at 17. A fraction after
    // that is skipped.
    const int y = std::stoi(iso.substr(0, 4));
    const unsigned mo = static_cast<unsigned>(std::stoi(iso.substr(5, 2)));
    const unsigned d = static_cast<unsigned>(std::stoi(iso.substr(8, 2)));
    const sys_days day{year{y} / month{mo} / d};
    std::int64_t s = day.time_since_epoch().count() * 86400LL + std::stoi(iso.substr(11, 2)) * 3600LL +
                     std::stoi(iso.substr(14, 2)) * 60LL + std::stoi(iso.substr(17, 2));
    // Taken from the end, since the fraction before it varies in length. The last six characters
    // are the sign, two hour digits, a colon and two minute digits.
    const std::string offset = iso.substr(iso.size() - 6);
    const int offsetMinutes =
        (offset[0] == '-' ? -1 : 1) * (std::stoi(offset.substr(1, 2)) * 60 + std::stoi(offset.substr(4, 2)));
    // Local time is UTC plus the offset, so the offset is subtracted. For 23:59:59-03:30
    // offsetMinutes is -210, and the result is 03:29:59 UTC on the next day.
    return s - offsetMinutes * 60LL;
}

// Cut to whole seconds like UtcSeconds, so that a date written between two calls compares as not
// before the first and not after the second.
std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A save text written by hand with every member away from its new-record value.
std::string FullySetText() {
    // The entries follow a pattern that other tests rely on: type t is unlocked when t divides by
    // 3, and its count is t modulo 4. Type 5 is thus locked with count 1, and type 24 unlocked
    // with count 0.
    std::string states;
    for (int t = 0; t < 27; ++t) {
        states += fmt::format("{}{{\"bottleType\":{},\"isUnlocked\":{},\"adsShowed\":{}}}", t == 0 ? "" : ",",
                              t, t % 3 == 0 ? "true" : "false", t % 4);
    }
    return "{\"Gems\":1234,\"CurrentLevel\":17,\"GamesPlayed\":88,"
           "\"LastDailyActivity\":\"2025-06-30T23:59:59.1234567-03:30\",\"isDailyUpdateNeeded\":false,"
           "\"FirstTimePurchased\":true,\"OfflineLevel\":4,\"LastMaxReward\":250,\"PremiumMode\":true,"
           "\"ConsentDialogShown\":true,\"AnalyticsConsent\":true,\"AdvertisingConsent\":true,\"vibroIsOn\":"
           "false,"
           "\"bottlesStates\":[" +
           states +
           "],\"SoundIsOn\":false,\"CurrentBottle\":23,\"IsSubscriptionPaid\":true,\"NoAds\":true,\"IsVip\":"
           "true,"
           "\"IsNeedShowShopVip\":true,\"VipModeEnabled\":true}";
}

// The record's bottle list, empty when absent.
std::vector<BottleStateData> States(const GameData& data) {
    // Returns a copy, and an empty one for an absent list, so a caller's size check fails cleanly
    // instead of reading a list that is not there.
    return data.bottlesStates.value_or(std::vector<BottleStateData>{});
}

// A fresh list holds type t at index t, with only type 0 unlocked. The ASSERT lines leave this
// helper alone, so the calling test goes on after a failure.
void ExpectFreshBottleList(const GameData& data) {
    ASSERT_TRUE(data.bottlesStates.has_value());
    ASSERT_EQ(data.bottlesStates->size(), 27u);
    for (int t = 0; t < 27; ++t) {
        EXPECT_EQ((*data.bottlesStates)[t], (BottleStateData{static_cast<EBottleType>(t), t == 0, 0}))
            << "entry " << t;
    }
}

// --- first start ------------------------------------------------------------------------------------------

TEST_F(PlayerRecord, FirstStartStoresTheTwentyOneMembersInOrderWithNewRecordValues) {
    // Called for its side effect: the first access finds no save, creates the record and stores
    // it.
    GameData::Instance();

    ASSERT_TRUE(engine::PlayerPrefs::HasKey("GameData_save_v001"));
    // ordered_json keeps members in the order of the text, which is what lets the loop below check
    // the order as well as the values.
    const ordered_json saved = StoredJson();
    // (name, new-record value); LastDailyActivity and bottlesStates are checked on their own below.
    const std::vector<std::pair<std::string, ordered_json>> expected = {
        {"Gems", 0},
        {"CurrentLevel", 0},
        {"GamesPlayed", 0},
        {"LastDailyActivity", nullptr},
        {"isDailyUpdateNeeded", true},
        {"FirstTimePurchased", false},
        {"OfflineLevel", 1},
        {"LastMaxReward", 0},
        {"PremiumMode", false},
        {"ConsentDialogShown", false},
        {"AnalyticsConsent", false},
        {"AdvertisingConsent", false},
        {"vibroIsOn", true},
        {"bottlesStates", nullptr},
        {"SoundIsOn", true},
        {"CurrentBottle", 0},
        {"IsSubscriptionPaid", false},
        {"NoAds", false},
        {"IsVip", false},
        {"IsNeedShowShopVip", false},
        {"VipModeEnabled", false},
    };
    // Must hold before the loop, which moves the member iterator along with the expected list and
    // would otherwise run past the end.
    ASSERT_EQ(saved.size(), expected.size());
    auto member = saved.begin();
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(member.key(), name);
        // A null in the table means that only the name and position are checked here, not that
        // null is stored.
        if (!value.is_null()) {
            EXPECT_EQ(member.value(), value);
            EXPECT_EQ(member.value().is_boolean(), value.is_boolean()); // 0 is a number, never false
        }
        ++member;
    }

    const ordered_json& states = saved["bottlesStates"];
    ASSERT_TRUE(states.is_array());
    ASSERT_EQ(states.size(), 27u);
    for (int t = 0; t < 27; ++t) {
        // Comparing the dumped text also fixes the order of an entry's members and rules out extra
        // ones. The doubled braces are fmt's escape for a literal brace.
        EXPECT_EQ(states[t].dump(), fmt::format(R"({{"bottleType":{},"isUnlocked":{},"adsShowed":0}})", t,
                                                t == 0 ? "true" : "false"));
    }
}

TEST_F(PlayerRecord, FirstStartTextIsExactlyTheDescribedOneLineObject) {
    // The two clock readings enclose the creation, so the stored date can be checked without
    // knowing the exact instant.
    const std::int64_t before = NowSeconds();
    GameData::Instance();
    const std::int64_t after = NowSeconds();
    const std::string text = StoredText();

    // The date is the one part that depends on the clock: take it out, check its form and instant.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"re("LastDailyActivity":"([^"]*)")re"))) << text;
    const std::string date = m[1];
    // The fraction is optional, has one to seven digits and may not end in 0: ".5" passes, ".50"
    // does not. The offset is written as signed digits, so "Z" is refused.
    EXPECT_TRUE(std::regex_match(
        date, std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{0,6}[1-9])?[+-]\d{2}:\d{2})")))
        << date;
    EXPECT_GE(UtcSeconds(date), before);
    EXPECT_LE(UtcSeconds(date), after);

    std::string states;
    for (int t = 0; t <= 26; ++t) {
        states += fmt::format("{}{{\"bottleType\":{},\"isUnlocked\":{},\"adsShowed\":0}}", t == 0 ? "" : ",",
                              t, t == 0 ? "true" : "false");
    }
    // The date found above is put back in, so the comparison covers every character: member order,
    // separators and the absence of spaces.
    const std::string expected =
        "{\"Gems\":0,\"CurrentLevel\":0,\"GamesPlayed\":0,\"LastDailyActivity\":\"" + date +
        "\",\"isDailyUpdateNeeded\":true,\"FirstTimePurchased\":false,\"OfflineLevel\":1,"
        "\"LastMaxReward\":0,\"PremiumMode\":false,\"ConsentDialogShown\":false,"
        "\"AnalyticsConsent\":false,\"AdvertisingConsent\":false,\"vibroIsOn\":true,"
        "\"bottlesStates\":[" +
        states +
        "],\"SoundIsOn\":true,\"CurrentBottle\":0,\"IsSubscriptionPaid\":false,"
        "\"NoAds\":false,\"IsVip\":false,\"IsNeedShowShopVip\":false,\"VipModeEnabled\":false}";
    EXPECT_EQ(text, expected);
}

TEST_F(PlayerRecord, LastDailyActivityCarriesTheLocalOffset) {
    const struct {
        const char* tz;
        const char* offset;
    } cases[] = {{"CST-8", "+08:00"}, {"NST3:30", "-03:30"}, {"UTC0", "+00:00"}, {"IST-5:30", "+05:30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tz);
        // Lives for one pass of the loop, so each zone is undone before the next is set.
        ScopedTimeZone zone(c.tz);
        // Removes the record of the previous pass. Otherwise LoadOrCreate would read that one
        // back, with the date and offset of the earlier zone.
        engine::PlayerPrefs::DeleteAll();
        const std::int64_t before = NowSeconds();
        auto data = GameData::LoadOrCreate();
        const std::string date = StoredJson()["LastDailyActivity"];
        EXPECT_EQ(date.substr(date.size() - 6), c.offset);
        // The wall-clock fields are local: with the offset taken away they give the real instant.
        EXPECT_GE(UtcSeconds(date), before);
        EXPECT_LE(UtcSeconds(date), NowSeconds());
    }
}

// --- reading stored texts ---------------------------------------------------------------------------------

TEST_F(PlayerRecord, ATextWrittenBeforeIsReadBackAndSavedUnchanged) {
    // No member has its new-record value here, so one that was skipped in reading or writing would
    // show up as a default in the final comparison.
    const std::string text = FullySetText();
    Store(text);

    auto data = GameData::LoadOrCreate();
    EXPECT_EQ(data->Gems, 1234);
    // The text stores the bottle as the number 23, which is this enumerator's value.
    EXPECT_EQ(data->CurrentBottle(), EBottleType::BottlePremium2);
    EXPECT_FALSE(data->SoundIsOn());
    EXPECT_TRUE(data->VipModeEnabled());
    EXPECT_EQ((*data->bottlesStates)[5], (BottleStateData{EBottleType::Bottle5, false, 1}));

    // With the key gone, the text compared below can only come from Save, not from what the test
    // stored itself.
    engine::PlayerPrefs::DeleteKey(GameData::SaveKey());
    data->Save();
    EXPECT_EQ(StoredText(), text); // every member read under its own name and written back in place
}

TEST_F(PlayerRecord, StoredTextsLoadByMemberName) {
    // A full list without the entries for the two bottles added last (values 25 and 26).
    ordered_json withoutNewBottles = ordered_json::parse(FullySetText());
    // The higher index goes first: erasing 25 first would move the last entry down to 25 and leave
    // nothing at 26.
    withoutNewBottles["bottlesStates"].erase(26);
    withoutNewBottles["bottlesStates"].erase(25);
    ordered_json withoutVibro = ordered_json::parse(FullySetText());
    withoutVibro.erase("vibroIsOn");
    ordered_json withoutGems = ordered_json::parse(FullySetText());
    withoutGems.erase("Gems");

    // Each case pairs a stored text with its own check on the loaded record. Names are matched
    // with their case: in the text holding both "Gems":9 and "gems":100 the balance is 9.
    const struct {
        const char* name;
        std::string text;
        std::function<void(const GameData&)> check;
    } cases[] = {
        {"missing bottle types are appended at the end, locked", withoutNewBottles.dump(),
         [](const GameData& d) {
             const auto states = States(d);
             ASSERT_EQ(states.size(), 27u);
             EXPECT_EQ(states[24],
                       (BottleStateData{EBottleType::BottlePremium3, true, 0})); // stored entry kept
             EXPECT_EQ(states[25], (BottleStateData{EBottleType::Bottle22, false, 0}));
             EXPECT_EQ(states[26], (BottleStateData{EBottleType::Bottle23, false, 0}));
         }},
        {"missing vibroIsOn means vibration on", withoutVibro.dump(),
         [](const GameData& d) {
             EXPECT_TRUE(d.vibroIsOn);
             // The other members still come from the text, so a missing one does not turn the
             // whole save into a new record.
             EXPECT_EQ(d.Gems, 1234);
         }},
        {"missing Gems means no gems", withoutGems.dump(),
         [](const GameData& d) {
             EXPECT_EQ(d.Gems, 0);
             // The stored false, where a new record has true, shows that the rest of the text was
             // still read.
             EXPECT_FALSE(d.vibroIsOn);
         }},
        {"an empty object is a new record", "{}",
         [](const GameData& d) {
             EXPECT_EQ(d.OfflineLevel, 1);
             EXPECT_TRUE(d.SoundIsOn());
             EXPECT_TRUE(d.isDailyUpdateNeeded);
             ExpectFreshBottleList(d);
         }},
        {"a null list is built afresh", R"({"Gems":7,"bottlesStates":null})",
         [](const GameData& d) {
             EXPECT_EQ(d.Gems, 7);
             ExpectFreshBottleList(d);
         }},
        {"unknown members are ignored", R"({"Gems":9,"Coins":5,"gems":100,"Extra":{"a":[1,2]}})",
         [](const GameData& d) { EXPECT_EQ(d.Gems, 9); }},
        {"an entry's missing members keep their defaults", R"({"bottlesStates":[{"bottleType":4}]})",
         [](const GameData& d) {
             const auto states = States(d);
             ASSERT_EQ(states.size(), 27u);
             // The only stored entry stays first although its value is 4, so after loading a
             // list's index need not equal the bottle type. Look entries up by type.
             EXPECT_EQ(states[0], (BottleStateData{EBottleType::Bottle4, false, 0}));
             EXPECT_EQ(states[1],
                       (BottleStateData{EBottleType::BottleDefault, true, 0})); // appended after it
         }},
        {"a bottle value outside the catalogue is kept", R"({"CurrentBottle":99})",
         [](const GameData& d) { EXPECT_EQ(static_cast<int>(d.CurrentBottle()), 99); }},
        {"a date without an offset is local time", R"({"LastDailyActivity":"2024-02-29T08:00:00"})",
         [](const GameData& d) {
             // 2024 is a leap year, so the 29th is accepted, and the hour is kept as written. The
             // unreadable cases hold the opposite: 29 February 2023 is refused.
             EXPECT_EQ(d.LastDailyActivity.day, 29);
             EXPECT_EQ(d.LastDailyActivity.hour, 8);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.text);
        auto data = GameData::LoadOrCreate();
        c.check(*data);
        // Members and entries filled in while loading are in memory only; the stored text stays as
        // it was until something saves the record.
        EXPECT_EQ(StoredText(), c.text) << "loading a readable text does not save";
    }
    EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}

TEST_F(PlayerRecord, NullOrEmptyTextGivesAnInitialisedRecordThatIsSaved) {
    for (const char* text : {"null", "  null\n", "", " \t\r\n"}) {
        // PrintToString puts quotes around the text and escapes control characters, so the white
        // space cases can be told apart in a failure message.
        SCOPED_TRACE(::testing::PrintToString(std::string(text)));
        Store(text);
        auto data = GameData::LoadOrCreate();
        EXPECT_EQ(data->Gems, 0);
        EXPECT_EQ(data->OfflineLevel, 1);
        ExpectFreshBottleList(*data);
        const ordered_json saved = StoredJson();
        // Unlike the text "{}", which loads without a save, these texts are replaced in the store
        // at once by a complete record.
        EXPECT_EQ(saved.size(), 21u);
        EXPECT_EQ(saved["bottlesStates"].size(), 27u);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameData::UnreadableKey())) << "nothing worth keeping";
    }
    EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}

// --- unreadable texts -------------------------------------------------------------------------------------

TEST_F(PlayerRecord, UnreadableTextIsKeptAsideAndReplacedByASavedNewRecord) {
    // One fault anywhere rejects the whole text. The cases cover broken syntax, wrong member
    // types, numbers out of range, impossible dates, a root that is no object, and nesting 5000
    // deep.
    const struct {
        const char* name;
        std::string text;
        const char* reason; // a fragment of the logged reason
    } cases[] = {
        {"garbage", "this is not a save", "not JSON"},
        {"cut short", R"({"Gems":1200,"CurrentLevel")", "not JSON"},
        {"trailing text", R"({"Gems":5} {"Gems":6})", "not JSON"},
        {"invalid UTF-8", "{\"Gems\":5,\"x\":\"\xff\xfe\"}", "not JSON"},
        {"gems as text", R"({"Gems":"abc","CurrentLevel":40})", "member \"Gems\" must be a whole number"},
        {"gems with a fraction", R"({"Gems":1.5})", "member \"Gems\""},
        {"gems beyond 32 bits", R"({"Gems":3000000000})", "member \"Gems\""},
        {"null gems", R"({"Gems":null})", "member \"Gems\""},
        {"a switch as a number", R"({"SoundIsOn":1})", "member \"SoundIsOn\" must be true or false"},
        {"the list as an object", R"({"bottlesStates":{}})",
         "member \"bottlesStates\" must be an array or null"},
        {"a null entry", R"({"bottlesStates":[null]})", "member \"bottlesStates[0]\" must be an object"},
        {"an entry's type by name", R"({"bottlesStates":[{"bottleType":"Bottle1"}]})",
         "bottlesStates[0].bottleType"},
        {"a date that is no date", R"({"LastDailyActivity":"yesterday"})", "LastDailyActivity"},
        {"a day that does not exist", R"({"LastDailyActivity":"2023-02-29T10:00:00+01:00"})", "no such date"},
        {"a date as a number", R"({"LastDailyActivity":20240101})", "LastDailyActivity"},
        {"an array", "[1,2,3]", "must be a JSON object"},
        {"a number", "42", "must be a JSON object"},
        {"deep nesting", std::string(5000, '[') + std::string(5000, ']'), "nests deeper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy left from the previous case would push this one to a numbered key, and old log
        // lines would spoil the count of one error below.
        engine::PlayerPrefs::DeleteAll();
        ClearLog();
        Store(c.text);

        auto data = GameData::LoadOrCreate();

        EXPECT_EQ(data->Gems, 0);
        // Nothing is salvaged: the case with gems as text also holds a valid CurrentLevel of 40,
        // and that is dropped too.
        EXPECT_EQ(data->CurrentLevel, 0);
        ExpectFreshBottleList(*data);
        const ordered_json saved = StoredJson();
        EXPECT_EQ(saved["Gems"], 0);
        EXPECT_EQ(saved["bottlesStates"].size(), 27u);
        // The key is spelled out instead of taken from UnreadableKey(), so a change of the name on
        // players' devices fails here.
        EXPECT_EQ(engine::PlayerPrefs::GetString("GameData_save_v001.unreadable"), c.text);
        // One bad text logs one error, however many things are wrong with it. It is an ASSERT
        // because the next lines read element 0.
        ASSERT_EQ(ErrorLines().size(), 1u);
        EXPECT_THAT(ErrorLines()[0], HasSubstr("[GameData] LoadOrCreate: cannot read the stored save: "));
        EXPECT_THAT(ErrorLines()[0], HasSubstr(c.reason));
        EXPECT_TRUE(HasLog("[GameData] LoadOrCreate: the unreadable save was copied to "
                           "\"GameData_save_v001.unreadable\"; a new record replaces it"));
    }
}

TEST_F(PlayerRecord, ALaterUnreadableTextNeverOverwritesAnEarlierCopy) {
    // Three loads of two different texts: the first takes the plain key, its repeat adds nothing,
    // and the second text goes to the key ending in ".2".
    Store(R"({"Gems":"first"})");
    GameData::LoadOrCreate();
    Store(R"({"Gems":"first"})"); // the same damage again: kept once
    GameData::LoadOrCreate();
    Store(R"({"Gems":"second"})");
    GameData::LoadOrCreate();

    EXPECT_EQ(engine::PlayerPrefs::GetString(GameData::UnreadableKey()), R"({"Gems":"first"})");
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameData::UnreadableKey() + ".2"), R"({"Gems":"second"})");
    // Shows that the repeated text used up no number; a copy for each load would have reached
    // ".3".
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameData::UnreadableKey() + ".3"));
    EXPECT_TRUE(HasLog("[GameData] LoadOrCreate: the unreadable save was copied to "
                       "\"GameData_save_v001.unreadable.2\"; a new record replaces it"));
}

TEST_F(PlayerRecord, ANumberUnderTheSaveKeyIsKeptAsideAsText) {
    // The store can hold values that are not text, so the loader cannot assume that an existing
    // key gives it a string.
    ASSERT_TRUE(engine::PlayerPrefs::SetInt(GameData::SaveKey(), 1500));

    auto data = GameData::LoadOrCreate();

    ExpectFreshBottleList(*data);
    // The number is copied in its decimal form. As a bare number is no save, the record itself
    // starts over with 0 gems.
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameData::UnreadableKey()), "1500");
    EXPECT_EQ(StoredJson()["Gems"], 0);
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_THAT(ErrorLines()[0], HasSubstr("not a save text"));
}

// --- gems -------------------------------------------------------------------------------------------------

// Records the record's events as "name:argument" in order.
struct EventJournal {
    // The handlers capture this, so the journal must stay at its address while the record can
    // raise events; a copy of it would receive nothing.
    std::vector<std::string> lines;

    void Watch(GameData& d) {
        d.OnSoundStateChanged.Subscribe([this] { lines.push_back("sound"); });
        d.OnCurrentBottleChanged.Subscribe([this] { lines.push_back("bottle"); });
        d.OnAddGems.Subscribe([this](int n) { lines.push_back(fmt::format("add:{}", n)); });
        d.OnDeductGems.Subscribe([this](int n) { lines.push_back(fmt::format("deduct:{}", n)); });
        d.OnChangeGems.Subscribe([this](int n) { lines.push_back(fmt::format("change:{}", n)); });
        d.OnDisableAds.Subscribe([this] { lines.push_back("disableAds"); });
        // fmt writes a bool as true or false, hence expected lines such as "vip:true".
        d.OnChangeVip.Subscribe([this](bool v) { lines.push_back(fmt::format("vip:{}", v)); });
        d.OnVipModeChanged.Subscribe([this](bool v) { lines.push_back(fmt::format("vipMode:{}", v)); });
    }
};

TEST_F(PlayerRecord, DeductGemsTakesTheAmountOnlyWhenTheBalanceCoversIt) {
    const struct {
        int balance;
        int amount;
        bool taken;
        int left;
        std::vector<std::string> events;
    } cases[] = {
        {1000, 1000, true, 0, {"deduct:1000", "change:0"}},
        {999, 1000, false, 999, {}},
        {1500, 1000, true, 500, {"deduct:1000", "change:500"}},
        {0, 1, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} - {}", c.balance, c.amount));
        engine::PlayerPrefs::DeleteAll();
        auto data = GameData::LoadOrCreate();
        data->Gems = c.balance;
        // Gems was set directly, which neither saves nor raises an event. Saving here makes the
        // balance the stored baseline that the checks below start from.
        data->Save();
        data->CurrentLevel = 5; // unsaved: shows whether DeductGems saved
        EventJournal journal;
        // Watching starts after the setup, so the journal holds only what DeductGems raises.
        journal.Watch(*data);

        EXPECT_EQ(data->DeductGems(c.amount), c.taken);

        EXPECT_EQ(data->Gems, c.left);
        // The first event carries the amount and the second the new balance: 1500 less 1000 gives
        // "deduct:1000", then "change:500". A refusal raises neither.
        EXPECT_EQ(journal.lines, c.events);
        EXPECT_EQ(StoredJson()["Gems"], c.left);
        // Saving writes the whole record, so the unsaved level 5 reaches the store only if
        // DeductGems saved. After a refusal the store still has 0.
        EXPECT_EQ(StoredJson()["CurrentLevel"], c.taken ? 5 : 0);
    }
}

TEST_F(PlayerRecord, AddGemsStoresTheBalanceBeforeRaisingAddThenChange) {
    GameData& data = GameData::Instance();
    // Set without saving, so the store still has 0 gems; the 35 seen by the handlers must have
    // been written by AddGems itself.
    data.Gems = 10;
    std::vector<std::string> seen;
    // Reads the store at the moment the event is raised, which a check after the call could not
    // tell apart from a later save. The int conversion gives fmt a plain number.
    data.OnAddGems.Subscribe(
        [&](int n) { seen.push_back(fmt::format("add:{} stored:{}", n, int(StoredJson()["Gems"]))); });
    data.OnChangeGems.Subscribe(
        [&](int n) { seen.push_back(fmt::format("change:{} stored:{}", n, int(StoredJson()["Gems"]))); });

    data.AddGems(25);

    // The add event carries the 25 given, the change event the balance of 10 + 25 = 35. A handler
    // that ends the program or reloads would find the gems already stored.
    EXPECT_THAT(seen, ElementsAre("add:25 stored:35", "change:35 stored:35"));
}

TEST_F(PlayerRecord, AddGemsOfNothingOrLessChangesNothing) {
    GameData& data = GameData::Instance();
    data.Gems = 10;
    data.Save();
    data.CurrentLevel = 3; // unsaved
    EventJournal journal;
    journal.Watch(data);

    data.AddGems(0);
    // A negative amount is ignored, not subtracted; taking gems away goes through DeductGems and
    // its balance check.
    data.AddGems(-5);

    EXPECT_EQ(data.Gems, 10);
    EXPECT_THAT(journal.lines, ::testing::IsEmpty());
    // The level set above never reached the store, so neither call saved.
    EXPECT_EQ(StoredJson()["CurrentLevel"], 0);
}

TEST_F(PlayerRecord, GemBalanceStopsAtTheLimitOfItsNumber) {
    GameData& data = GameData::Instance();
    data.Gems = 2147483000;
    // The sum would be 2147484000, which is 353 more than a 32-bit signed number can hold.
    data.AddGems(1000);
    EXPECT_EQ(data.Gems, 2147483647);
    EXPECT_EQ(StoredJson()["Gems"], 2147483647); // and the stored text still reads back
    // Reads the text afresh, past the instance. This is why the limit matters: a stored balance
    // beyond 32 bits counts as unreadable, and the player would start over with a new record.
    EXPECT_EQ(GameData::LoadOrCreate()->Gems, 2147483647);
}

// --- VIP --------------------------------------------------------------------------------------------------

TEST_F(PlayerRecord, EnableVipTwiceActsOnce) {
    GameData& data = GameData::Instance();
    // Taken before the calls, to show afterwards that EnableVip left the store alone.
    const std::string stored = StoredText();
    EventJournal journal;
    journal.Watch(data);

    data.EnableVip();
    data.EnableVip();

    EXPECT_TRUE(data.IsVip);
    // One pair of events for two calls: the second finds VIP already on and returns without
    // raising anything.
    EXPECT_THAT(journal.lines, ElementsAre("vip:true", "disableAds"));
    for (EBottleType t : bottle::PREMIUM_BOTTLE_TYPES) {
        EXPECT_TRUE(data.IsBottleUnlocked(t)) << bottle::BottleTypeName(t);
    }
    EXPECT_EQ(StoredText(), stored) << "the caller saves";
}

// Every case starts as a VIP with VIP mode on. What varies is the bottle in use and whether the
// subscription is paid, which together decide what DisableVip takes back.
TEST_F(PlayerRecord, DisableVipTakesPremiumBottlesAwayUnlessTheSubscriptionIsPaid) {
    const struct {
        const char* name;
        bool paid;
        EBottleType current;
        std::vector<std::string> events;
        EBottleType currentAfter;
        bool premiumKept;
        bool noAds;
    } cases[] = {
        {"premium bottle in use",
         false,
         EBottleType::BottlePremium2,
         {"vipMode:false", "bottle", "vip:false"},
         EBottleType::BottleDefault,
         false,
         false},
        {"regular bottle in use",
         false,
         EBottleType::Bottle5,
         {"vipMode:false", "vip:false"},
         EBottleType::Bottle5,
         false,
         false},
        {"paid subscription",
         true,
         EBottleType::BottlePremium2,
         {"vipMode:false", "vip:false"},
         EBottleType::BottlePremium2,
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        auto data = GameData::LoadOrCreate();
        // Comes first in the setup because it unlocks the premium bottles and turns ads off, the
        // two things DisableVip may have to undo.
        data->EnableVip();
        data->SetVipModeEnabled(true);
        data->SetCurrentBottle(c.current);
        data->IsSubscriptionPaid = c.paid;
        // Taken after the setup, so it does not matter what the setters above stored; only a save
        // by DisableVip could make a difference.
        const std::string stored = StoredText();
        EventJournal journal;
        journal.Watch(*data);

        data->DisableVip();

        EXPECT_FALSE(data->IsVip);
        EXPECT_FALSE(data->VipModeEnabled());
        // The order counts: VIP mode goes off first, then the bottle changes if it must, and the
        // VIP event comes last. The bottle event appears only when a premium bottle in use is
        // taken away.
        EXPECT_EQ(journal.lines, c.events);
        EXPECT_EQ(data->CurrentBottle(), c.currentAfter);
        for (EBottleType t : bottle::PREMIUM_BOTTLE_TYPES) {
            // In the paid case the premium bottles stay unlocked although IsVip is now false, so
            // the two must not be treated as the same thing.
            EXPECT_EQ(data->IsBottleUnlocked(t), c.premiumKept) << bottle::BottleTypeName(t);
        }
        // EnableVip switched ads off; they come back with the loss of VIP unless the subscription
        // is paid.
        EXPECT_EQ(data->NoAds, c.noAds);
        EXPECT_EQ(StoredText(), stored) << "the caller saves";

        // Emptied so that the second call is judged alone. VIP is already off then, and not even
        // the VIP mode event is raised again.
        journal.lines.clear();
        data->DisableVip();
        EXPECT_THAT(journal.lines, ::testing::IsEmpty()) << "a second DisableVip does nothing";
    }
}

// --- properties -------------------------------------------------------------------------------------------

TEST_F(PlayerRecord, PropertySettersRaiseTheirEventEvenForTheSameValue) {
    GameData& data = GameData::Instance();
    EventJournal journal;
    journal.Watch(data);

    data.SetSoundIsOn(true); // already on
    data.SetSoundIsOn(false);
    data.SetCurrentBottle(EBottleType::BottleDefault); // already in use
    data.SetVipModeEnabled(false);                     // already off
    data.SetVipModeEnabled(true);

    // Five calls give five events, two of them for values that changed nothing before the last.
    // Subscribers must therefore cope with repeats. The sound and bottle events carry no value; a
    // handler reads it from the record.
    EXPECT_THAT(journal.lines, ElementsAre("sound", "sound", "bottle", "vipMode:false", "vipMode:true"));
    EXPECT_FALSE(data.SoundIsOn());
    EXPECT_TRUE(data.VipModeEnabled());
}

// --- bottle states ----------------------------------------------------------------------------------------

TEST_F(PlayerRecord, BottleStateOperationsOnEntriesPresentAndMissing) {
    // Built directly instead of loaded, because loading would fill the list up to 27 entries and
    // leave none missing.
    GameData data;
    data.bottlesStates = std::vector<BottleStateData>{{EBottleType::Bottle3, false, 0}};

    // Queries without an entry.
    EXPECT_EQ(data.GetBottleStateData(EBottleType::Bottle5), nullptr);
    EXPECT_FALSE(data.IsBottleUnlocked(EBottleType::Bottle5));
    EXPECT_EQ(data.IncreaseShowedAdsBottle(EBottleType::Bottle5), 0);
    // Neither the queries nor the count on a missing type created an entry; of the operations
    // tried here, only setting and checking append.
    EXPECT_EQ(data.bottlesStates->size(), 1u);

    // Videos count on an existing entry.
    EXPECT_EQ(data.IncreaseShowedAdsBottle(EBottleType::Bottle3), 1);
    EXPECT_EQ(data.IncreaseShowedAdsBottle(EBottleType::Bottle3), 2);
    // A saved count at the top of its range stays there.
    const auto saved = bottle::GameDataSerializer::FromSaveText(
        R"({"bottlesStates":[{"bottleType":4,"isUnlocked":false,"adsShowed":2147483647}]})");
    ASSERT_TRUE(saved);
    // One more would overflow a 32-bit signed number, which is undefined in C++, so the count is
    // held at the limit and returned as it is.
    EXPECT_EQ(saved->IncreaseShowedAdsBottle(saved->bottlesStates->front().bottleType), 2147483647);

    // Setting changes an existing entry, appends a missing one; BottleDefault is always added unlocked.
    data.SetIsUnlockedBottle(EBottleType::Bottle3, true);
    data.SetIsUnlockedBottle(EBottleType::Bottle5, true);
    data.SetIsUnlockedBottle(EBottleType::Bottle7, false);
    // Asked for false, yet the entry appended is unlocked, so the player is not left without a
    // usable bottle.
    data.SetIsUnlockedBottle(EBottleType::BottleDefault, false);
    // New entries go to the end in call order, not sorted by type. Bottle3 keeps the count of 2
    // from the videos above when it is unlocked.
    EXPECT_THAT(*data.bottlesStates, ElementsAre(BottleStateData{EBottleType::Bottle3, true, 2},
                                                 BottleStateData{EBottleType::Bottle5, true, 0},
                                                 BottleStateData{EBottleType::Bottle7, false, 0},
                                                 BottleStateData{EBottleType::BottleDefault, true, 0}));

    // Check appends the rest in ascending order and leaves the present ones alone.
    data.CheckBottlesStates();
    ASSERT_EQ(data.bottlesStates->size(), 27u);
    EXPECT_EQ((*data.bottlesStates)[0], (BottleStateData{EBottleType::Bottle3, true, 2}));
    // Types 3, 5, 7 and 0 hold the first four places, so the lowest missing type, 1, lands at
    // index 4. The 23 appended entries bring the list to 27.
    EXPECT_EQ((*data.bottlesStates)[4], (BottleStateData{EBottleType::Bottle1, false, 0}));
    EXPECT_EQ((*data.bottlesStates)[26], (BottleStateData{EBottleType::Bottle23, false, 0}));

    // A record made this way has no list at all. CheckBottlesStates only completes an existing
    // one; the fresh list after loading a null comes from another step.
    GameData absent;
    absent.CheckBottlesStates();
    EXPECT_FALSE(absent.bottlesStates.has_value()) << "an absent list stays absent";
}

TEST_F(PlayerRecord, InitResetsAFreshGame) {
    GameData& data = GameData::Instance();
    // Each value is moved away from its new-record state first, so the checks after Init cannot
    // pass merely because nothing was touched.
    data.Gems = 500;
    data.OfflineLevel = 9;
    data.isDailyUpdateNeeded = false;
    // An old date makes the reset visible without knowing today's: the year must come out later
    // than 2001. Parse can be dereferenced directly here because the text is a valid date.
    data.LastDailyActivity = *bottle::LocalDateTime::Parse("2001-01-01T00:00:00+00:00");
    data.SetIsUnlockedBottle(EBottleType::Bottle9, true);
    data.CurrentLevel = 12;

    data.Init();

    EXPECT_EQ(data.Gems, 0);
    EXPECT_EQ(data.OfflineLevel, 1);
    EXPECT_TRUE(data.isDailyUpdateNeeded);
    EXPECT_GT(data.LastDailyActivity.year, 2001);
    // Also covers the bottle unlocked above: the list is built anew, so Bottle9 is locked again.
    ExpectFreshBottleList(data);
    EXPECT_EQ(data.CurrentLevel, 12) << "Init leaves the level alone";
}

// --- the instance -----------------------------------------------------------------------------------------

TEST_F(PlayerRecord, InstanceIsReadOnceAndThenIsTheTruth) {
    // Has to come before the first Instance call, since that call reads the store.
    Store(R"({"Gems":40})");
    GameData& first = GameData::Instance();
    EXPECT_EQ(first.Gems, 40);

    Store(R"({"Gems":99})"); // the store changes behind the record's back
    GameData& second = GameData::Instance();

    EXPECT_EQ(&first, &second);
    // Still 40: later calls return the object in memory without looking at the store, whereas
    // LoadOrCreate reads it on every call. Anything that writes the save key directly goes
    // unnoticed by the running record.
    EXPECT_EQ(second.Gems, 40);
}

} // namespace
} // namespace bottle_tests
