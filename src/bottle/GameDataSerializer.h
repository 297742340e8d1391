#pragma once
// GameDataSerializer: the player record's save text, one JSON object without spaces or line breaks:
//   Gems, CurrentLevel, GamesPlayed, LastDailyActivity, isDailyUpdateNeeded, FirstTimePurchased,
//   OfflineLevel, LastMaxReward, PremiumMode, ConsentDialogShown, AnalyticsConsent, AdvertisingConsent,
//   vibroIsOn, bottlesStates, SoundIsOn, CurrentBottle, IsSubscriptionPaid, NoAds, IsVip, IsNeedShowShopVip,
//   VipModeEnabled
// in that order. Enumerations are numbers; bottlesStates is an array of {bottleType, isUnlocked, adsShowed}
// or null; LastDailyActivity is ISO 8601 local time with its offset.
//
// Reading matches members by exact name, ignores unknown ones, and leaves a missing one at its new-record
// value. A member of the wrong type or out of range makes the whole text unreadable: the reader never
// guesses, so a damaged text is kept aside by LoadOrCreate instead of half-applied.
#include "bottle/GameData.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bottle {

class GameDataSerializer {
public:
    /// Why a save text could not be read; what() names the member and the problem.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Deepest nesting a save text may have; deeper input is refused before it is built.
    static constexpr int MAX_DEPTH = 16;

    /// The save text of the record.
    static std::string ToSaveText(const GameData& data);
    /// The record the text describes, or nullptr when the text is the JSON null (or only white space).
    /// Throws Error for anything else that is not a readable record.
    static std::unique_ptr<GameData> FromSaveText(std::string_view text);
};

} // namespace bottle
