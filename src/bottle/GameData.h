#pragma once
// GameData: the bottle game's player record. One process-wide instance, read from the preferences store on
// first use and written back as one JSON text under SaveKey() by every Save. After start-up the record in
// memory is the truth; the stored text is only its copy.
//
// Events are engine::Event, private, each behind a public engine::Sink: a screen subscribes with itself as
// the owner, so once the screen is destroyed (the bottle scene is left) its handler is skipped and dropped;
// the record outlives every scene. Nothing here saves by itself except AddGems, DeductGems and LoadOrCreate;
// the code that changes the record saves it.
#include "bottle/BottleStateData.h"
#include "bottle/EBottleType.h"
#include "bottle/LocalDateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Sink.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bottle {

class GameData {
public:
    /// The record's format version, part of the save key.
    static constexpr const char* SAVE_FORMAT_VERSION = "001";

    /// "GameData_save_v001": the record type's name, "_save_v" and the format version.
    static const std::string& SaveKey();
    /// SaveKey() + ".unreadable": where LoadOrCreate keeps a stored text it could not read, so the
    /// progress in it can be recovered by hand. Later unreadable texts go to ".unreadable.2", ".3"…
    static const std::string& UnreadableKey();

    /// The loaded record; the first call runs LoadOrCreate and keeps the result for the life of the process.
    static GameData& Instance();
    /// Forgets the loaded record so that the next Instance() reads the store again. For tests, which
    /// replace the store between cases; the game never calls it.
    static void ResetInstance();

    /// Reads the record from the store, or creates and stores a new one when there is none, the stored
    /// text cannot be read (it is kept under UnreadableKey() first) or it is the JSON null. Then makes sure
    /// every bottle type has an entry. Never throws for bad stored data.
    static std::unique_ptr<GameData> LoadOrCreate();

    /// A new record: the values of a fresh game, with no bottle list yet (InitBottlesStates builds it).
    GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    /// Writes the save text under SaveKey().
    void Save() const;
    /// Resets to a fresh game: no gems, activity now, daily update needed, offline level 1, a new bottle
    /// list.
    void Init();
    /// Replaces the bottle list by one entry per bottle type in ascending order, only BottleDefault unlocked.
    void InitBottlesStates();
    /// Appends a new entry for every bottle type without one; leaves existing entries and an absent list
    /// alone.
    void CheckBottlesStates();

    /// The first entry for the type, or nullptr. The pointer is valid until the list changes.
    BottleStateData* GetBottleStateData(EBottleType type);
    const BottleStateData* GetBottleStateData(EBottleType type) const;
    /// True when an entry exists for the type and says it is owned.
    bool IsBottleUnlocked(EBottleType type) const;
    /// Sets the entry's isUnlocked; without an entry appends one (isUnlocked = value, or true for
    /// BottleDefault).
    void SetIsUnlockedBottle(EBottleType type, bool value);
    /// Adds one watched video to the entry and returns the new count; 0 and no change without an entry.
    int IncreaseShowedAdsBottle(EBottleType type);

    /// For amount > 0: adds it, saves, then raises OnAddGems(amount) and OnChangeGems(balance). Else nothing.
    void AddGems(int amount);
    /// False, with nothing changed, when the balance is below amount. Else takes it, saves, raises
    /// OnDeductGems(amount) and OnChangeGems(balance), and returns true.
    bool DeductGems(int amount);
    /// Once: sets IsVip, unlocks the three premium bottles, raises OnChangeVip(true) then OnDisableAds.
    void EnableVip();
    /// Once: clears IsVip and the VIP-mode switch (OnVipModeChanged(false)); without a paid subscription
    /// locks the premium bottles and moves a premium CurrentBottle to BottleDefault, with one, sets NoAds;
    /// then raises OnChangeVip(false).
    void DisableVip();

    /// The sound switch. Setting it raises OnSoundStateChanged every time, changed or not.
    bool SoundIsOn() const { return soundIsOn_; }
    void SetSoundIsOn(bool value);
    /// The bottle in play. Setting it raises OnCurrentBottleChanged every time.
    EBottleType CurrentBottle() const { return currentBottle_; }
    void SetCurrentBottle(EBottleType value);
    /// The player's VIP-mode switch. Setting it raises OnVipModeChanged(value) every time.
    bool VipModeEnabled() const { return vipModeEnabled_; }
    void SetVipModeEnabled(bool value);

    // --- stored members, in save order (the three properties above sit between bottlesStates and the rest)
    // ---
    /// Gem balance; change it through AddGems/DeductGems so the screens hear of it.
    std::int32_t Gems = 0;
    /// The level the player is on, counted from 0.
    std::int32_t CurrentLevel = 0;
    /// Games played in all sessions; 0 marks the first boot.
    std::int32_t GamesPlayed = 0;
    /// Stored only; the local time when the record was created.
    LocalDateTime LastDailyActivity;
    /// Stored only.
    bool isDailyUpdateNeeded = true;
    /// Stored only.
    bool FirstTimePurchased = false;
    /// Stored only.
    std::int32_t OfflineLevel = 1;
    /// Stored only.
    std::int32_t LastMaxReward = 0;
    /// Stored only.
    bool PremiumMode = false;
    /// The consent screen starts on its first page while false; nothing in the game sets it.
    bool ConsentDialogShown = false;
    /// The player's analytics answer.
    bool AnalyticsConsent = false;
    /// The player's personalised-advertising answer.
    bool AdvertisingConsent = false;
    /// The main menu's vibration switch.
    bool vibroIsOn = true;
    /// Unlock state and video count per bottle; none only between reading a text without a list and the
    /// end of LoadOrCreate, which builds one.
    std::optional<std::vector<BottleStateData>> bottlesStates;
    /// Stored flag; nothing in the game sets it; DisableVip consults it.
    bool IsSubscriptionPaid = false;
    /// The player has no advertisements; set only by DisableVip with a paid subscription.
    bool NoAds = false;
    /// VIP state; change it through EnableVip/DisableVip.
    bool IsVip = false;
    /// The main menu marks the shop and the shop opens on the VIP page; the shop clears it.
    bool IsNeedShowShopVip = false;

    // --- events, raised only by the record, in subscription order to live subscribers only; subscribe
    // through the sinks below ---
private:
    engine::Event<> soundStateChanged_;
    engine::Event<> currentBottleChanged_;
    engine::Event<int> addGems_;
    engine::Event<int> deductGems_;
    engine::Event<int> changeGems_;
    engine::Event<> disableAds_;
    engine::Event<bool> changeVip_;
    engine::Event<bool> vipModeChanged_;

public:
    /// The sound switch was set.
    engine::Sink<> OnSoundStateChanged{soundStateChanged_};
    /// The bottle in play was set (or taken away by DisableVip).
    engine::Sink<> OnCurrentBottleChanged{currentBottleChanged_};
    /// Gems were added: the amount.
    engine::Sink<int> OnAddGems{addGems_};
    /// Gems were taken: the amount.
    engine::Sink<int> OnDeductGems{deductGems_};
    /// The balance changed: the new balance, already stored.
    engine::Sink<int> OnChangeGems{changeGems_};
    /// VIP was enabled, so advertisements are off.
    engine::Sink<> OnDisableAds{disableAds_};
    /// VIP was enabled or disabled: the current IsVip.
    engine::Sink<bool> OnChangeVip{changeVip_};
    /// The VIP-mode switch was set: the new value.
    engine::Sink<bool> OnVipModeChanged{vipModeChanged_};

private:
    static std::unique_ptr<GameData> CreateAndSave(bool runInit);

    bool soundIsOn_ = true;
    EBottleType currentBottle_ = EBottleType::BottleDefault;
    bool vipModeEnabled_ = false;
};

} // namespace bottle
