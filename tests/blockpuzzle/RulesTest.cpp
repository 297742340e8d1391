// The puzzle's number rules, the deck and the catalogue files, without a scene.
#include "blockpuzzle/NumberText.h"
#include "blockpuzzle/ScoreRules.h"
#include "blockpuzzle/ShapeBlockList.h"
#include "blockpuzzle/ShapeBlockPool.h"

#include "engine/core/Random.h"
#include "engine/data/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using blockpuzzle::NumberText;
using blockpuzzle::ScoreRules;
using blockpuzzle::ShapeBlockList;
using blockpuzzle::ShapeBlockPool;

// Runs the number text, score, deck and catalogue rules against tables of inputs and expected
// results. The score and text rules are plain calls from value to value, while the deck tests keep
// one pool and follow its ids from deal to deal. Catalogues come from three places: built in
// memory for dealing, inline JSON that has to be refused, and the asset files, which must parse
// and hold a minimum set of shapes. Two tests touch shared engine state, the random generator and
// the resource root, and each sets what it needs before using it.
TEST(NumberText, GroupsThousandsAndShowsZeroAsZero) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},          {5, "5"},           {214, "214"}, {1050, "1,050"}, {1234567, "1,234,567"},
        {-1234, "-1,234"}, {100000, "100,000"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberText::Grouped(value), text) << value;
    }
}

TEST(NumberText, LenientParseGivesZeroForAnythingButAnInteger) {
    // Fractions, trailing letters and values too large for an int all give 0. 99999999999 is
    // neither clamped nor wrapped, and "1.5" is not cut down to 1.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {" -3 ", -3}, {"", 0},   {"abc", 0},
                                                 {"1.5", 0}, {"7x", 0},    {"+4", 4}, {"99999999999", 0}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(NumberText::ParseLenient(text), value) << text;
    }
    // ParseLenient gives 0 both for a real zero and for bad text. TryParse keeps the two apart,
    // with no value for "x0" and a 0 for "0".
    EXPECT_FALSE(NumberText::TryParse("x0").has_value());
    EXPECT_EQ(NumberText::TryParse("0"), 0);
}

TEST(ScoreRules, LineBonusFollowsTheTableThenThreeHundredALine) {
    // From five lines on the bonus is 300 times the count, so 5 gives 1500 and 6 gives 1800. Four
    // lines give 1000, not the 1200 of that product, so the small counts need their own table.
    const std::pair<int, int> cases[] = {{0, 0},    {1, 100},  {2, 300}, {3, 600},
                                         {4, 1000}, {5, 1500}, {6, 1800}};
    for (const auto& [k, bonus] : cases) {
        EXPECT_EQ(ScoreRules::LineBonus(k), bonus) << k;
    }
    // The sound names stop at 4, so clearing five lines asks for the same sound as clearing four.
    EXPECT_EQ(ScoreRules::LineClearSoundName(1), "line_clear_1");
    EXPECT_EQ(ScoreRules::LineClearSoundName(5), "line_clear_4");
}

TEST(ScoreRules, BombsComeFasterAsTheGameGoesOn) {
    std::vector<int> bombMoves;
    // Counting starts at 0 because 0 divides evenly by every interval, yet no bomb may come before
    // the first move.
    for (int m = 0; m <= 56; ++m) {
        if (ScoreRules::ShouldPlaceBomb(m)) {
            bombMoves.push_back(m);
        }
    }
    // The gaps shrink in steps: 5 moves up to move 10, 4 up to move 30, 3 up to move 48, then 2.
    EXPECT_THAT(bombMoves,
                testing::ElementsAre(5, 10, 14, 18, 22, 26, 30, 33, 36, 39, 42, 45, 48, 50, 52, 54, 56));
}

// Each entry is a single cell of colour 1, so only id and weight differ. The list is filled
// directly and not through Parse, so no catalogue check runs on the weight of 0 used below.
ShapeBlockList Catalogue(std::initializer_list<std::pair<int, int>> idAndWeight) {
    ShapeBlockList list;
    for (const auto& [id, weight] : idAndWeight) {
        list.ShapeBlocks.push_back({id, {1, {{0, 0}}}, weight});
    }
    return list;
}

TEST(ShapeBlockPool, EachPassDealsEveryIdByItsWeight) {
    engine::Random::InitState(7);
    const ShapeBlockList catalogue = Catalogue({{0, 1}, {1, 2}, {2, 0}});
    ShapeBlockPool pool;
    std::set<std::vector<int>> orders;
    for (int pass = 0; pass < 12; ++pass) {
        std::map<int, int> counts;
        std::vector<int> order;
        // One pass is three deals, the sum of the weights 1 + 2 + 0. A change to the weights above
        // needs the same change here.
        for (int deal = 0; deal < 3; ++deal) {
            const auto id = pool.Deal(catalogue);
            ASSERT_TRUE(id.has_value());
            ++counts[*id];
            order.push_back(*id);
        }
        // The whole map is compared, so a single deal of id 2, whose weight is 0, would add a key
        // and fail.
        EXPECT_EQ(counts, (std::map<int, int>{{0, 1}, {1, 2}})) << "pass " << pass;
        EXPECT_TRUE(pool.ids.empty()); // the next deal starts a new shuffled pass
        orders.insert(order);
    }
    // The ids 0, 1, 1 can be ordered in three ways. Twelve passes that all gave the same one would
    // mean the deck is dealt in a fixed order.
    EXPECT_GT(orders.size(), 1u) << "the deck is shuffled";
}

TEST(ShapeBlockPool, PoolCountMultipliesTheWeights) {
    ShapeBlockPool pool;
    pool.shapeBlockPoolCount = 3;
    pool.Add(4, 2);
    pool.Add(5, 0);
    pool.Add(6, -1);
    // Six entries of id 4, from pool count 3 times weight 2. Weights of 0 and -1 add nothing and
    // take nothing away.
    EXPECT_EQ(pool.ids, std::vector<int>(6, 4));
}

TEST(ShapeBlockList, ReportsWhatIsWrongWithACatalogue) {
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "not JSON"},
        {R"({"shapes": [{"BlockID": 0, "colour": 1, "spawnProbability": 1e400, "blocks": [[0,0]]}]})",
         "not JSON"},
        {R"({"list": []})", "\"shapes\" list"},
        {R"({"shapes": [{"BlockID": 0, "colour": 1, "blocks": [[0,0]]}, {"BlockID": 0, "colour": 1, "blocks": [[0,0]]}]})",
         "used twice"},
        {R"({"shapes": [{"BlockID": 0, "colour": 9, "blocks": [[0,0]]}]})", "\"colour\" must be 1 to 7"},
        {R"({"shapes": [{"BlockID": 0, "colour": 1, "blocks": [[0,0],[0,5]]}]})", "outside"},
        {R"({"shapes": [{"BlockID": 0, "colour": 1, "blocks": [[1,0],[0,0]]}]})",
         "first block must lie in row 0"},
        {R"({"shapes": [{"BlockID": 0, "colour": 1, "blocks": [[0,0],[0,0]]}]})", "listed twice"},
        {R"({"shapes": [{"BlockID": 0, "colour": 1, "blocks": []}]})", "non-empty"},
        {R"({"shapes": [{"colour": 1, "blocks": [[0,0]]}]})", "\"BlockID\" is missing"},
        {R"({"shapes": [{"BlockID": 0, "colour": 1, "spawnProbability": 0, "blocks": [[0,0]]}]})",
         "positive"},
    };
    for (const auto& [text, fragment] : cases) {
        try {
            // Parse has to throw, so reaching the next line is the failure. The message must name
            // both the source given here and the fault, so that a bad file can be found from the
            // text alone.
            ShapeBlockList::Parse(text, "test/Shapes");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const blockpuzzle::CatalogueError& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr("test/Shapes")) << text;
            EXPECT_THAT(e.what(), testing::HasSubstr(fragment)) << text;
        }
    }
}

TEST(ShapeBlockList, ShippedCataloguesHoldTheRequiredShapes) {
    // The root has to be set before the loads below, which name the files relative to it and
    // without an extension.
    engine::Resources::SetRoot(MINIBOX_SOURCE_DIR "/assets");
    const auto normalText = engine::Resources::LoadText("blockpuzzle/ShapesNormal");
    const auto plusText = engine::Resources::LoadText("blockpuzzle/ShapesPlus");
    ASSERT_TRUE(normalText && plusText);
    const ShapeBlockList normal = ShapeBlockList::Parse(*normalText, "ShapesNormal");
    const ShapeBlockList plus = ShapeBlockList::Parse(*plusText, "ShapesPlus");
    EXPECT_GE(normal.ShapeBlocks.size(), 19u);
    EXPECT_GE(plus.ShapeBlocks.size(), normal.ShapeBlocks.size() + 8);
    std::multiset<std::size_t> sizes;
    for (const auto& entry : normal.ShapeBlocks) {
        // Shapes are matched by BlockID, so the extended set may order them differently but may
        // not drop or renumber one.
        ASSERT_NE(plus.Find(entry.BlockID), nullptr)
            << "the extended set keeps normal shape " << entry.BlockID;
        sizes.insert(entry.shapeBlock.blocks.size());
    }
    EXPECT_EQ(sizes.count(1), 1u); // the single cell
    EXPECT_EQ(sizes.count(9), 1u); // the 3 × 3 square
    EXPECT_EQ(sizes.count(3), 6u); // lines of 3 both ways and the four small corners
}

} // namespace
