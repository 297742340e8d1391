// Sections: look-ups · unlock rules · validation · the game's catalogue.
#include "bottle/BottlesSettings.h"

#include "bottle/GameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace bottle {

// --- look-ups ---------------------------------------------------------------------------------------------

const BottleData* BottlesSettings::GetBottleData(EBottleType type) const {
    // The regular list is searched before the premium one, so an entry there wins if a type is in
    // both. The result points into the list itself: adding or removing entries can leave it
    // dangling.
    for (const auto* list : {&bottleList, &premiumBottleList}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [type](const BottleData& b) { return b.bottleType == type; });
        if (it != list->end()) {
            return &*it;
        }
    }
    return nullptr;
}

bool BottlesSettings::IsAllBottleForMoneyUnlocked(const GameData& data) const {
    // Entries of other groups pass without a look at the record, and the first locked ForCurrency
    // bottle ends the search. BottleDefault is a ForCurrency entry in the default catalogue, so it
    // has to be owned too.
    return std::all_of(bottleList.begin(), bottleList.end(), [&](const BottleData& b) {
        return b.groupType != EBottleGroupType::ForCurrency || data.IsBottleUnlocked(b.bottleType);
    });
}

bool BottlesSettings::IsAllBottleForMoneyUnlocked() const {
    return IsAllBottleForMoneyUnlocked(GameData::Instance());
}

std::vector<BottleData> BottlesSettings::BottlesOfGroup(EBottleGroupType group) const {
    std::vector<BottleData> out;
    // Copies the entries, so the result stays valid if the catalogue changes. Only bottleList is
    // read: asking for Premium gives an empty list when the catalogue is valid.
    std::copy_if(bottleList.begin(), bottleList.end(), std::back_inserter(out),
                 [group](const BottleData& b) { return b.groupType == group; });
    return out;
}

// --- unlock rules -----------------------------------------------------------------------------------------

std::vector<EBottleType> BottlesSettings::RandomUnlockCandidates(std::span<const BottleData> page,
                                                                 const GameData& data) {
    // Keeps the page's order and may return an empty list, when nothing on the page is left to
    // pick; a caller has to test for that before drawing from it.
    std::vector<EBottleType> out;
    for (const BottleData& b : page) {
        if (!b.isInstagram && !data.IsBottleUnlocked(b.bottleType)) {
            out.push_back(b.bottleType);
        }
    }
    return out;
}

// --- validation -------------------------------------------------------------------------------------------

std::vector<std::string> BottlesSettings::Validate() const {
    std::vector<std::string> problems;
    // Both containers live across the two list loops, so a type or model key used once in each
    // list is still found as a duplicate. The counts also serve the last loop, which looks for
    // types that never appeared.
    std::map<EBottleType, int> seen;
    std::set<std::string> keys;
    const auto check = [&](const BottleData& b, const char* listName, std::size_t index) {
        const std::string where = fmt::format("{}[{}] ({})", listName, index, BottleTypeName(b.bottleType));
        // Comparing with exactly 2 reports a repeated type once: a bottle listed three times gives
        // one line at its second entry and none at its third.
        if (++seen[b.bottleType] == 2) {
            problems.push_back(where + ": the bottle is already in the catalogue");
        }
        const auto value = static_cast<std::int32_t>(b.bottleType);
        // The enum can hold a number outside its named values, so the range is tested on the
        // integer: 0 to BOTTLE_TYPE_COUNT - 1 is accepted.
        if (value < 0 || value >= BOTTLE_TYPE_COUNT) {
            problems.push_back(where + ": not a bottle type");
        }
        // The checks below dereference the model, so an entry without one stops here. Its type has
        // been counted already, so it is not reported as missing as well.
        if (!b.bottlePrefab) {
            problems.push_back(where + ": no model");
            return;
        }
        const BottleModel& m = *b.bottlePrefab;
        // An empty key is caught before the insert, so it never enters the set. For the others,
        // insert both records the key and tells whether it was new.
        if (m.modelKey.empty() || !keys.insert(m.modelKey).second) {
            problems.push_back(where + ": the model key is empty or used twice");
        }
        // An outline needs two points or more, with x above zero at both ends and not negative
        // anywhere. Inner points may touch zero: x values 1, 0, 2 pass, while 0, 1, 2 fail at the
        // first point.
        const auto usable = [](const std::vector<glm::vec2>& profile) {
            return profile.size() >= 2 && profile.front().x > 0.0f && profile.back().x > 0.0f &&
                   std::all_of(profile.begin(), profile.end(), [](glm::vec2 p) { return p.x >= 0.0f; });
        };
        if (!usable(m.bodyProfile) || !usable(m.capProfile)) {
            problems.push_back(where + ": an outline has fewer than two points or an open end");
        }
    };
    // Counted over bottleList alone, because the gem pages are filled from that list; a
    // ForCurrency entry in the premium list is reported as a wrong group instead.
    int gemBottles = 0;
    for (std::size_t i = 0; i < bottleList.size(); ++i) {
        const BottleData& b = bottleList[i];
        check(b, "bottleList", i);
        gemBottles += b.groupType == EBottleGroupType::ForCurrency ? 1 : 0;
        if (b.groupType == EBottleGroupType::Premium) {
            problems.push_back(
                fmt::format("bottleList[{}] ({}): a premium bottle belongs in premiumBottleList", i,
                            BottleTypeName(b.bottleType)));
        }
    }
    for (std::size_t i = 0; i < premiumBottleList.size(); ++i) {
        const BottleData& b = premiumBottleList[i];
        check(b, "premiumBottleList", i);
        if (b.groupType != EBottleGroupType::Premium) {
            problems.push_back(fmt::format("premiumBottleList[{}] ({}): the group must be Premium", i,
                                           BottleTypeName(b.bottleType)));
        }
    }
    // The minimum is 9 * 2 = 18. More than 18 is accepted, so further gem bottles can be added
    // without a problem being reported.
    if (gemBottles < GEM_PAGE_SIZE * GEM_PAGE_COUNT) {
        problems.push_back(fmt::format("bottleList has {} ForCurrency bottles; the two gem pages need {}",
                                       gemBottles, GEM_PAGE_SIZE * GEM_PAGE_COUNT));
    }
    // Goes through the known types, not the entries, as a type left out of both lists has no entry
    // that the loops above could have checked.
    for (EBottleType type : ALL_BOTTLE_TYPES) {
        if (!seen.contains(type)) {
            problems.push_back(fmt::format("{} is in neither list", BottleTypeName(type)));
        }
    }
    return problems;
}

// --- the game's catalogue ---------------------------------------------------------------------------------

namespace {

// Splits 0xRRGGBB into channels from 0 to 1, with alpha fixed at 1. For 0x4FB3E8 the bytes are 79,
// 179 and 232, which gives about 0.31, 0.70 and 0.91.
glm::vec4 Rgb(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// One line of the tables in Default. The tables fill it by position, so a field that is moved or
// inserted here has to be moved or inserted in each row too.
struct CatalogueRow {
    EBottleType type;
    EBottleGroupType group;
    bool isInstagram;
    const char* name;  // the last part of the model key
    const char* shape; // a BottleModel shape
    unsigned body;     // 0xRRGGBB
    unsigned cap;
    float scale;
};

BottleData MakeEntry(const CatalogueRow& row) {
    BottleData data;
    data.bottleType = row.type;
    data.groupType = row.group;
    data.isInstagram = row.isInstagram;
    // The key joins shape and name, so the "water" row with shape "Classic" gets
    // "bottle/Classic/water". Two rows may share a shape or a name, but not both, or Validate
    // reports the key as used twice.
    data.bottlePrefab = BottleModel::FromShape(fmt::format("bottle/{}/{}", row.shape, row.name), row.shape,
                                               Rgb(row.body), Rgb(row.cap), row.scale);
    return data;
}

} // namespace

const BottlesSettings& BottlesSettings::Default() {
    using T = EBottleType;
    using G = EBottleGroupType;
    // Shop order: the first 18 gem bottles fill two pages of 9, the video bottles one page.
    static const CatalogueRow REGULAR[] = {
        {T::BottleDefault, G::ForCurrency, false, "water", "Classic", 0x4FB3E8, 0x1E5FA8, 1.00f},
        {T::Bottle1, G::ForCurrency, false, "lime", "Classic", 0x7ED957, 0x2E7D32, 1.00f},
        {T::Bottle2, G::ForCurrency, false, "cola", "Soda", 0x6B3A2A, 0xD32F2F, 1.00f},
        {T::Bottle3, G::ForCurrency, false, "orange", "Soda", 0xFF9800, 0xFFFFFF, 1.00f},
        {T::Bottle4, G::ForCurrency, false, "milk", "Milk", 0xF5F5F0, 0x1976D2, 0.95f},
        {T::Bottle5, G::ForCurrency, false, "ketchup", "Slim", 0xC62828, 0xFAFAFA, 1.00f},
        {T::Bottle6, G::ForCurrency, false, "grape", "Wine", 0x6A1B9A, 0xE1BEE7, 1.00f},
        {T::Bottle7, G::ForCurrency, false, "lemon", "Vial", 0xFFEB3B, 0x8BC34A, 1.00f},
        {T::Bottle8, G::ForCurrency, false, "potion", "Flask", 0xE040FB, 0x5D4037, 1.00f},
        {T::Bottle9, G::ForCurrency, false, "mint", "Gourd", 0x64FFDA, 0x00796B, 1.00f},
        {T::Bottle10, G::ForCurrency, false, "berry", "Classic", 0xAD1457, 0x212121, 1.05f},
        {T::Bottle11, G::ForCurrency, false, "sky", "Slim", 0x81D4FA, 0xFFFFFF, 1.00f},
        {T::Bottle12, G::ForCurrency, false, "honey", "Milk", 0xFFB300, 0x6D4C41, 0.95f},
        {T::Bottle13, G::ForCurrency, false, "ink", "Vial", 0x283593, 0xB0BEC5, 1.00f},
        {T::Bottle14, G::ForCurrency, false, "rose", "Wine", 0xF48FB1, 0xC2185B, 1.00f},
        {T::Bottle15, G::ForCurrency, false, "slime", "Flask", 0x76FF03, 0x33691E, 1.00f},
        {T::Bottle16, G::ForCurrency, false, "ember", "Soda", 0xFF5722, 0x3E2723, 1.00f},
        {T::Bottle17, G::ForCurrency, false, "frost", "Gourd", 0xE0F7FA, 0x0097A7, 1.00f},
        {T::Bottle18, G::ForAds, false, "neon", "Classic", 0x00E5FF, 0xFF4081, 1.00f},
        {T::Bottle19, G::ForAds, false, "galaxy", "Flask", 0x311B92, 0xFFD740, 1.00f},
        {T::Bottle20, G::ForAds, false, "lava", "Wine", 0xFF3D00, 0x212121, 1.00f},
        {T::Bottle21, G::ForAds, false, "ocean", "Gourd", 0x0277BD, 0x4DD0E1, 1.00f},
        {T::Bottle22, G::ForAds, true, "sunset", "Slim", 0xFF7043, 0x7E57C2, 1.00f},
        {T::Bottle23, G::ForAds, false, "candy", "Milk", 0xFF80AB, 0x80D8FF, 0.95f},
    };
    // Kept apart from the regular rows because the group alone does not choose the list: the table
    // a row stands in does, and Validate reports a row whose group does not match.
    static const CatalogueRow PREMIUM[] = {
        {T::BottlePremium1, G::Premium, false, "gold", "Crown", 0xFFC107, 0xFFF8E1, 1.00f},
        {T::BottlePremium2, G::Premium, false, "diamond", "Crown", 0xB3E5FC, 0xFFFFFF, 1.00f},
        {T::BottlePremium3, G::Premium, false, "ruby", "Crown", 0xD50000, 0xFFD54F, 1.00f},
    };
    // Built by the first call and shared by later ones; C++ runs this initialiser once even if
    // several threads arrive together. The lambda needs no capture, since both tables are static.
    // Entries are pushed in table order, which is the order BottlesOfGroup hands on.
    static const BottlesSettings settings = [] {
        BottlesSettings s;
        for (const CatalogueRow& row : REGULAR) {
            s.bottleList.push_back(MakeEntry(row));
        }
        for (const CatalogueRow& row : PREMIUM) {
            s.premiumBottleList.push_back(MakeEntry(row));
        }
        return s;
    }();
    return settings;
}

} // namespace bottle
