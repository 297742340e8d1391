#pragma once
// Constants: the fixed numbers of the bottle game's economy and screen layout.

namespace bottle {

/// Fixed at compile time; nothing changes them at run time.
struct Constants {
    /// Rewarded videos needed to unlock a bottle of the video group.
    static constexpr int SHP_ADS_COUNT_FOR_UNLOCK = 1;
    /// Gem price of one random bottle unlock in the shop.
    static constexpr int SHP_MONEY_FOR_RANDOM_UNLOCK = 1000;
    /// Multiplier of the end-of-level gem reward for a VIP player.
    static constexpr int VIP_LEVEL_UP_REWARD_COEF = 3;
    /// Height-to-width ratio above which a screen counts as narrow.
    static constexpr float SCREEN_ASPECT_RATIO_LIMIT = 1.88f;
};

} // namespace bottle
