#pragma once
// EBottleUnlockMethod: the unlock rule of a catalogue bottle, the one place that turns its group and its
// Instagram flag into what the shop does with it while it is locked.

namespace bottle {

/// How a locked bottle becomes owned (BottleData::UnlockMethod).
enum class EBottleUnlockMethod {
    /// Nothing in the shop unlocks it (a bottle of no group); only the debug options do.
    None,
    /// Tapping it in the shop unlocks it at once (an Instagram bottle, whatever its group); the random
    /// unlock never picks it.
    Tap,
    /// The random unlock of its gem page may pick it, for SHP_MONEY_FOR_RANDOM_UNLOCK gems; a tap does
    /// nothing.
    RandomGemUnlock,
    /// A tap requests a rewarded video; it unlocks when its video count reaches SHP_ADS_COUNT_FOR_UNLOCK.
    RewardedVideos,
    /// EnableVip unlocks it, DisableVip locks it again unless the subscription is paid; a tap does nothing.
    Vip,
};

} // namespace bottle
