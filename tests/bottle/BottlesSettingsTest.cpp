// The bottle catalogue: the game's content, look-ups, the unlock rules the shop applies, and the checks
// that keep a catalogue usable.
#include "bottle/BottlesSettings.h"
#include "bottle/GameData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace bottle_tests {
namespace {

using bottle::BottleData;
using bottle::BottleModel;
using bottle::BottlesSettings;
using bottle::EBottleGroupType;
using bottle::EBottleType;
using bottle::EBottleUnlockMethod;
using bottle::GameData;
using ::testing::HasSubstr;

// Checks the catalogue's rules on two kinds of data: the game's own catalogue from Default(), and
// small ones assembled from Entry() where a rule needs a particular mix of bottles. Rules that
// depend on ownership also take a GameData record, which OwnOnly() brings to an exact state. Most
// rules are tables of cases run in one loop, with SCOPED_TRACE naming the case that failed. The
// last test leaves the catalogue and checks the outlines that the models are built from.
BottleData Entry(EBottleType type, EBottleGroupType group, bool isInstagram = false) {
    BottleData b;
    b.bottleType = type;
    b.groupType = group;
    b.isInstagram = isInstagram;
    b.bottlePrefab = BottleModel::FromShape("test/" + bottle::BottleTypeName(type), "Classic",
                                            glm::vec4(1.0f), glm::vec4(1.0f));
    return b;
}

// A record that owns exactly the given bottles.
void OwnOnly(GameData& data, std::initializer_list<EBottleType> owned) {
    // Comes first because the loop dereferences bottlesStates, which has to hold a list by then.
    data.InitBottlesStates();
    // Locks everything, including what a new record or an earlier call had unlocked, so the same
    // record can be used again for a second set of bottles.
    for (auto& s : *data.bottlesStates) {
        s.isUnlocked = false;
    }
    for (EBottleType t : owned) {
        data.SetIsUnlockedBottle(t, true);
    }
}

TEST(BottlesSettings, TheGameCatalogueFillsEveryShopPage) {
    const BottlesSettings& c = BottlesSettings::Default();

    EXPECT_THAT(c.Validate(), ::testing::IsEmpty());
    // Stops the test here on an empty list, since front() below would be undefined.
    ASSERT_FALSE(c.bottleList.empty());
    EXPECT_EQ(c.bottleList.front().bottleType, EBottleType::BottleDefault);
    EXPECT_EQ(c.bottleList.front().groupType, EBottleGroupType::ForCurrency);

    const auto gems = c.BottlesOfGroup(EBottleGroupType::ForCurrency);
    // Two shop pages of nine gem bottles each; a shorter list would leave a page with gaps.
    EXPECT_GE(gems.size(), 18u);
    const auto ads = c.BottlesOfGroup(EBottleGroupType::ForAds);
    EXPECT_GE(ads.size(), 1u);
    EXPECT_LE(ads.size(), 9u) << "the video bottles are one page";
    EXPECT_TRUE(std::any_of(ads.begin(), ads.end(), [](const BottleData& b) { return b.isInstagram; }));

    std::vector<EBottleType> premium;
    for (const BottleData& b : c.premiumBottleList) {
        premium.push_back(b.bottleType);
    }
    // ElementsAre also fixes the order, so rearranging the premium list fails here even if the
    // same three bottles remain.
    EXPECT_THAT(premium, ::testing::ElementsAre(EBottleType::BottlePremium1, EBottleType::BottlePremium2,
                                                EBottleType::BottlePremium3));

    // Every bottle looks like itself: no two share both colours and shape.
    std::set<std::string> looks;
    for (const auto* list : {&c.bottleList, &c.premiumBottleList}) {
        for (const BottleData& b : *list) {
            ASSERT_TRUE(b.bottlePrefab.has_value());
            const BottleModel& m = *b.bottlePrefab;
            EXPECT_GT(m.Height(), 0.8f);
            EXPECT_LT(m.Height(), 1.1f);
            // The key joins the shape with the body's red, green and blue and the cap's red and
            // green. The cap's blue and both alphas are left out, so two bottles that differ only
            // there count as the same look and fail the test.
            looks.insert(m.shape + "/" + std::to_string(m.bodyColour.r) + std::to_string(m.bodyColour.g) +
                         std::to_string(m.bodyColour.b) + std::to_string(m.capColour.r) +
                         std::to_string(m.capColour.g));
        }
    }
    // 24 regular and 3 premium bottles. A set drops duplicates, so one repeated look would give
    // 26; adding a bottle to the catalogue means raising this number.
    EXPECT_EQ(looks.size(), 27u);
}

TEST(BottlesSettings, GetBottleDataLooksInTheRegularListThenThePremiumList) {
    BottlesSettings c;
    c.bottleList = {Entry(EBottleType::Bottle1, EBottleGroupType::ForCurrency),
                    Entry(EBottleType::Bottle2, EBottleGroupType::ForAds),
                    Entry(EBottleType::Bottle1, EBottleGroupType::ForAds)}; // a second entry is never found
    c.premiumBottleList = {Entry(EBottleType::BottlePremium2, EBottleGroupType::Premium),
                           Entry(EBottleType::Bottle2, EBottleGroupType::Premium)};

    // The expected values point into the two vectors above, so neither may grow or be reassigned
    // once this table exists.
    const struct {
        EBottleType type;
        const BottleData* expected;
    } cases[] = {
        {EBottleType::Bottle1, &c.bottleList[0]},
        {EBottleType::Bottle2, &c.bottleList[1]},
        {EBottleType::BottlePremium2, &c.premiumBottleList[0]},
        {EBottleType::BottlePremium1, nullptr},
        {static_cast<EBottleType>(99), nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(bottle::BottleTypeName(k.type));
        // Compares addresses, not contents, which shows exactly which entry was found. Bottle2 is
        // in both lists and must give the regular one, bottleList[1]; a type in neither list, even
        // one outside the enum such as 99, gives null.
        EXPECT_EQ(c.GetBottleData(k.type), k.expected);
    }

    const BottleData* premium2 = BottlesSettings::Default().GetBottleData(EBottleType::BottlePremium2);
    ASSERT_NE(premium2, nullptr);
    // Holds only if Default() hands out the same catalogue on each call, so callers can compare
    // and keep such pointers.
    EXPECT_EQ(premium2, &BottlesSettings::Default().premiumBottleList[1]);
}

TEST(BottlesSettings, AllGemBottlesUnlockedIgnoresVideoAndPremiumBottles) {
    BottlesSettings c;
    c.bottleList = {Entry(EBottleType::BottleDefault, EBottleGroupType::ForCurrency),
                    Entry(EBottleType::Bottle1, EBottleGroupType::ForCurrency),
                    Entry(EBottleType::Bottle2, EBottleGroupType::ForAds)};
    c.premiumBottleList = {Entry(EBottleType::BottlePremium1, EBottleGroupType::Premium)};
    // With no gem bottle there is nothing left to unlock, so the answer is true even for a record
    // that owns nothing.
    BottlesSettings noGemBottles;
    noGemBottles.bottleList = {Entry(EBottleType::Bottle2, EBottleGroupType::ForAds)};

    const struct {
        const char* name;
        const BottlesSettings* catalogue;
        std::initializer_list<EBottleType> owned;
        bool expected;
    } cases[] = {
        {"new record", &c, {EBottleType::BottleDefault}, false},
        {"every gem bottle, nothing else", &c, {EBottleType::BottleDefault, EBottleType::Bottle1}, true},
        {"one gem bottle locked",
         &c,
         {EBottleType::Bottle1, EBottleType::Bottle2, EBottleType::BottlePremium1},
         false},
        {"no gem bottle in the catalogue", &noGemBottles, {}, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A new record for each case, so no ownership carries over from the previous row.
        GameData data;
        OwnOnly(data, k.owned);
        EXPECT_EQ(k.catalogue->IsAllBottleForMoneyUnlocked(data), k.expected);
    }

    GameData missingEntry; // a gem bottle without an entry counts as locked
    // Written directly instead of through OwnOnly(), so that Bottle1 has no entry at all and not
    // merely a locked one.
    missingEntry.bottlesStates = std::vector<bottle::BottleStateData>{{EBottleType::BottleDefault, true, 0}};
    EXPECT_FALSE(c.IsAllBottleForMoneyUnlocked(missingEntry));
}

TEST(BottlesSettings, UnlockRuleFollowsTheInstagramFlagFirstThenTheGroup) {
    // The first four rows give each group's own rule, the last three show the flag overriding it:
    // ForAds alone means RewardedVideos, ForAds with the flag means Tap.
    const struct {
        EBottleGroupType group;
        bool isInstagram;
        EBottleUnlockMethod expected;
    } cases[] = {
        {EBottleGroupType::ForCurrency, false, EBottleUnlockMethod::RandomGemUnlock},
        {EBottleGroupType::ForAds, false, EBottleUnlockMethod::RewardedVideos},
        {EBottleGroupType::Premium, false, EBottleUnlockMethod::Vip},
        {EBottleGroupType::Unknown, false, EBottleUnlockMethod::None},
        {EBottleGroupType::ForCurrency, true, EBottleUnlockMethod::Tap},
        {EBottleGroupType::ForAds, true, EBottleUnlockMethod::Tap}, // unlocked by the first tap, no video
        {EBottleGroupType::Premium, true, EBottleUnlockMethod::Tap},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(bottle::BottleGroupTypeName(k.group) + (k.isInstagram ? " instagram" : ""));
        EXPECT_EQ(Entry(EBottleType::Bottle3, k.group, k.isInstagram).UnlockMethod(), k.expected);
    }
}

TEST(BottlesSettings, RandomUnlockPicksOnlyLockedBottlesWithoutInstagram) {
    const std::vector<BottleData> page = {Entry(EBottleType::BottleDefault, EBottleGroupType::ForCurrency),
                                          Entry(EBottleType::Bottle1, EBottleGroupType::ForCurrency, true),
                                          Entry(EBottleType::Bottle2, EBottleGroupType::ForCurrency),
                                          Entry(EBottleType::Bottle3, EBottleGroupType::ForCurrency)};
    GameData data;
    OwnOnly(data, {EBottleType::BottleDefault});
    // BottleDefault drops out as owned and Bottle1 as an Instagram bottle, though it is locked.
    // The remaining two come back in page order.
    EXPECT_THAT(BottlesSettings::RandomUnlockCandidates(page, data),
                ::testing::ElementsAre(EBottleType::Bottle2, EBottleType::Bottle3));

    OwnOnly(data, {EBottleType::BottleDefault, EBottleType::Bottle2, EBottleType::Bottle3});
    EXPECT_THAT(BottlesSettings::RandomUnlockCandidates(page, data), ::testing::IsEmpty())
        << "only an Instagram bottle is locked: nothing to pick, the button is off";
}

TEST(BottlesSettings, ValidateNamesWhatMakesACatalogueUnusable) {
    const struct {
        const char* name;
        // Breaks one thing in an otherwise valid catalogue, so the problem reported can be traced
        // to that change.
        std::function<void(BottlesSettings&)> damage;
        // Part of the expected message, including index and bottle name where the text has them;
        // rewording a message in Validate() means changing it here too.
        const char* problem;
    } cases[] = {
        {"only 17 gem bottles", [](BottlesSettings& c) { c.bottleList.erase(c.bottleList.begin() + 17); },
         "bottleList has 17 ForCurrency bottles; the two gem pages need 18"},
        {"a bottle twice", [](BottlesSettings& c) { c.bottleList.push_back(c.bottleList[3]); },
         "bottleList[24] (Bottle3): the bottle is already in the catalogue"},
        {"a bottle missing", [](BottlesSettings& c) { c.bottleList.pop_back(); },
         "Bottle23 is in neither list"},
        {"a premium bottle in the regular list",
         [](BottlesSettings& c) {
             // Copied before the pop, so the bottle is still in the catalogue exactly once and
             // only its place is wrong.
             c.bottleList.push_back(c.premiumBottleList.back());
             c.premiumBottleList.pop_back();
         },
         "a premium bottle belongs in premiumBottleList"},
        {"a regular group in the premium list",
         [](BottlesSettings& c) { c.premiumBottleList[0].groupType = EBottleGroupType::ForAds; },
         "premiumBottleList[0] (BottlePremium1): the group must be Premium"},
        {"no model", [](BottlesSettings& c) { c.bottleList[5].bottlePrefab.reset(); },
         "bottleList[5] (Bottle5): no model"},
        {"a shared model key",
         [](BottlesSettings& c) {
             // Entries 6 and 7 now share one key while everything else about them still differs.
             c.bottleList[6].bottlePrefab->modelKey = c.bottleList[7].bottlePrefab->modelKey;
         },
         "used twice"},
        {"an open outline", [](BottlesSettings& c) { c.bottleList[2].bottlePrefab->capProfile.resize(1); },
         "bottleList[2] (Bottle2): an outline"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A copy, because the default catalogue is shared and const; the damage of one case must
        // not reach the next.
        BottlesSettings c = BottlesSettings::Default();
        k.damage(c);
        // Looks for one matching problem among possibly several: taking out a gem bottle, for
        // example, makes the page too short and also leaves that bottle in neither list.
        EXPECT_THAT(c.Validate(), ::testing::Contains(HasSubstr(k.problem)));
    }
}

TEST(BottleModel, EveryShapeStandsOnTheGroundWithItsCapOnTheBody) {
    for (std::string_view shape : BottleModel::ShapeNames()) {
        SCOPED_TRACE(std::string(shape));
        const auto model = BottleModel::FromShape("k", shape, glm::vec4(1.0f), glm::vec4(1.0f), 2.0f);
        ASSERT_TRUE(model.has_value());
        // An outline needs two points to have any height. The check also guards front() and back()
        // below and keeps the order loop from passing without comparing anything.
        ASSERT_GE(model->bodyProfile.size(), 2u);
        ASSERT_GE(model->capProfile.size(), 2u);
        EXPECT_FLOAT_EQ(model->bodyProfile.front().y, 0.0f);
        // The cap begins at the very height where the body ends, so there is neither a gap nor an
        // overlap between them.
        EXPECT_FLOAT_EQ(model->capProfile.front().y, model->bodyProfile.back().y);
        for (const auto* profile : {&model->bodyProfile, &model->capProfile}) {
            for (std::size_t i = 1; i < profile->size(); ++i) {
                // Strictly greater, so two neighbouring points at the same height fail as well.
                EXPECT_GT((*profile)[i].y, (*profile)[i - 1].y) << "outlines run bottom to top";
            }
        }
        // Twice the lower limit of 0.8 that the catalogue test sets for unscaled bottles.
        EXPECT_GT(model->Height(), 1.6f) << "scaled by 2";
        EXPECT_GT(model->Radius(), 0.2f);
    }
    // An unknown shape name yields no model instead of some default shape, which is what lets
    // Validate() report an entry without one.
    EXPECT_FALSE(BottleModel::FromShape("k", "Cube", glm::vec4(1.0f), glm::vec4(1.0f)).has_value());
}

} // namespace
} // namespace bottle_tests
