#pragma once
// BottlesSettings: the bottle catalogue, a read-only settings asset. It says for each bottle which model to
// show and how the bottle is obtained; whether the player owns it lives in the player record (GameData).
//
// Invariants of a usable catalogue (Validate): every bottle type appears once over both lists; bottleList
// holds at least 18 ForCurrency bottles (the shop shows the first 18 on two pages of 9) and no Premium one;
// premiumBottleList holds only Premium bottles; every model has a unique key and usable outlines.
#include "bottle/BottleData.h"
#include "bottle/EBottleType.h"

#include <span>
#include <string>
#include <vector>

namespace bottle {

class GameData;

class BottlesSettings {
public:
    /// Bottles per shop page of the gem group, and the number of gem pages.
    static constexpr int GEM_PAGE_SIZE = 9;
    static constexpr int GEM_PAGE_COUNT = 2;

    /// The game's catalogue: 24 regular bottles (18 for gems with BottleDefault first, then 6 for videos,
    /// one of them Instagram) and the three premium bottles. Built once; lives for the process.
    static const BottlesSettings& Default();

    /// The first entry of bottleList for the type, else the first of premiumBottleList, else nullptr.
    const BottleData* GetBottleData(EBottleType type) const;
    /// True when the record owns every ForCurrency bottle of bottleList (also when there is none).
    bool IsAllBottleForMoneyUnlocked(const GameData& data) const;
    /// The same for GameData::Instance().
    bool IsAllBottleForMoneyUnlocked() const;
    /// The entries of bottleList in the group, in list order (the shop's pages).
    std::vector<BottleData> BottlesOfGroup(EBottleGroupType group) const;

    /// The bottles of a page that the random unlock may pick: locked in the record and not Instagram.
    static std::vector<EBottleType> RandomUnlockCandidates(std::span<const BottleData> page,
                                                           const GameData& data);

    /// Every broken invariant (see the top of this file), one readable line each; empty when usable.
    std::vector<std::string> Validate() const;

    /// The regular bottles, in shop order.
    std::vector<BottleData> bottleList;
    /// The premium bottles (BottlePremium1 to BottlePremium3), in shop order.
    std::vector<BottleData> premiumBottleList;
};

} // namespace bottle
