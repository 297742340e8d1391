#include "bottle/GameData.h"

#include "bottle/GameDataSerializer.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace bottle {

namespace {

std::unique_ptr<GameData>& InstanceSlot() {
    static std::unique_ptr<GameData> instance;
    return instance;
}

// What the store holds under the save key. A key holding an int or a float is not a save text the
// game wrote; it is read as its text form so that it can be kept aside like any unreadable text.
struct StoredSave {
    bool present = false;
    bool isText = true;
    std::string text;
};

StoredSave ReadStoredSave(const std::string& key) {
    StoredSave stored;
    if (!engine::PlayerPrefs::HasKey(key)) {
        return stored;
    }
    stored.present = true;
    stored.text = engine::PlayerPrefs::GetString(key);
    if (stored.text.empty()) {
        // GetString gives "" for a stored empty text and for a value of another type; List tells them apart.
        for (const engine::PlayerPrefs::Entry& entry : engine::PlayerPrefs::List()) {
            if (entry.key == key && entry.type != engine::EPrefsType::String) {
                stored.isText = false;
                stored.text = entry.value;
            }
        }
    }
    return stored;
}

// Copies an unreadable stored text to the first backup key that is free or already holds the same text,
// so repeated failures never overwrite an earlier copy. Returns the key used, or "" when nothing could
// be stored.
std::string KeepUnreadable(const std::string& text) {
    constexpr int MAX_BACKUPS = 100;
    for (int n = 1; n <= MAX_BACKUPS; ++n) {
        const std::string key =
            n == 1 ? GameData::UnreadableKey() : GameData::UnreadableKey() + "." + std::to_string(n);
        if (engine::PlayerPrefs::HasKey(key)) {
            if (engine::PlayerPrefs::GetString(key, std::string(1, '\0')) == text) {
                return key; // kept already by an earlier start
            }
            continue;
        }
        return engine::PlayerPrefs::SetString(key, text) ? key : std::string();
    }
    return {};
}

// Gem arithmetic saturates instead of wrapping: a balance near the limit stays at the limit.
std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

const std::string& GameData::SaveKey() {
    static const std::string key = std::string("GameData") + "_save_v" + SAVE_FORMAT_VERSION;
    return key;
}

const std::string& GameData::UnreadableKey() {
    static const std::string key = SaveKey() + ".unreadable";
    return key;
}

GameData& GameData::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) {
        slot = LoadOrCreate();
    }
    return *slot;
}

void GameData::ResetInstance() {
    InstanceSlot().reset();
}

GameData::GameData() : LastDailyActivity(LocalDateTime::Now()) {}

std::unique_ptr<GameData> GameData::CreateAndSave(bool runInit) {
    auto data = std::make_unique<GameData>();
    if (runInit) {
        data->Init();
    } else {
        data->InitBottlesStates();
    }
    data->Save();
    return data;
}

std::unique_ptr<GameData> GameData::LoadOrCreate() {
    const StoredSave stored = ReadStoredSave(SaveKey());
    if (!stored.present) {
        return CreateAndSave(false);
    }

    std::unique_ptr<GameData> data;
    try {
        if (!stored.isText) {
            throw GameDataSerializer::Error("the stored value is a number, not a save text");
        }
        data = GameDataSerializer::FromSaveText(stored.text);
    } catch (const std::exception& e) {
        engine::Log::Error("[GameData] LoadOrCreate: cannot read the stored save: {}", e.what());
        // The new record below overwrites the save key; keep the old text first so the progress in it can
        // still be recovered by hand.
        const std::string kept = KeepUnreadable(stored.text);
        if (kept.empty()) {
            engine::Log::Error("[GameData] LoadOrCreate: the unreadable save could not be copied aside; "
                               "a new record replaces it");
        } else {
            engine::Log::Warning("[GameData] LoadOrCreate: the unreadable save was copied to \"{}\"; "
                                 "a new record replaces it",
                                 kept);
        }
        return CreateAndSave(false);
    }

    if (!data) { // the JSON null
        data = CreateAndSave(true);
    }
    if (!data->bottlesStates) {
        data->InitBottlesStates();
    } else {
        data->CheckBottlesStates();
    }
    return data;
}

void GameData::Save() const {
    engine::PlayerPrefs::SetString(SaveKey(), GameDataSerializer::ToSaveText(*this));
}

void GameData::Init() {
    Gems = 0;
    LastDailyActivity = LocalDateTime::Now();
    isDailyUpdateNeeded = true;
    OfflineLevel = 1;
    InitBottlesStates();
}

void GameData::InitBottlesStates() {
    std::vector<BottleStateData> states;
    states.reserve(ALL_BOTTLE_TYPES.size());
    for (EBottleType type : ALL_BOTTLE_TYPES) {
        states.push_back({type, type == EBottleType::BottleDefault, 0});
    }
    bottlesStates = std::move(states);
}

void GameData::CheckBottlesStates() {
    if (!bottlesStates) {
        return;
    }
    for (EBottleType type : ALL_BOTTLE_TYPES) {
        if (GetBottleStateData(type) == nullptr) {
            bottlesStates->push_back({type, type == EBottleType::BottleDefault, 0});
        }
    }
}

BottleStateData* GameData::GetBottleStateData(EBottleType type) {
    return const_cast<BottleStateData*>(std::as_const(*this).GetBottleStateData(type));
}

const BottleStateData* GameData::GetBottleStateData(EBottleType type) const {
    if (!bottlesStates) {
        return nullptr;
    }
    auto it = std::find_if(bottlesStates->begin(), bottlesStates->end(),
                           [type](const BottleStateData& s) { return s.bottleType == type; });
    return it == bottlesStates->end() ? nullptr : &*it;
}

bool GameData::IsBottleUnlocked(EBottleType type) const {
    const BottleStateData* state = GetBottleStateData(type);
    return state != nullptr && state->isUnlocked;
}

void GameData::SetIsUnlockedBottle(EBottleType type, bool value) {
    if (BottleStateData* state = GetBottleStateData(type)) {
        state->isUnlocked = value;
        return;
    }
    if (!bottlesStates) {
        bottlesStates
            .emplace(); // only reachable before LoadOrCreate finished; start the list rather than drop it
    }
    bottlesStates->push_back({type, value || type == EBottleType::BottleDefault, 0});
}

int GameData::IncreaseShowedAdsBottle(EBottleType type) {
    BottleStateData* state = GetBottleStateData(type);
    if (state == nullptr) {
        return 0;
    }
    // A save may hold any 32-bit count; the count stops at the largest rather than overflow.
    if (state->adsShowed < std::numeric_limits<std::int32_t>::max()) {
        ++state->adsShowed;
    }
    return state->adsShowed;
}

void GameData::AddGems(int amount) {
    if (amount <= 0) {
        return;
    }
    Gems = ClampToInt32(static_cast<std::int64_t>(Gems) + amount);
    Save();
    addGems_.Invoke(amount);
    changeGems_.Invoke(Gems);
}

bool GameData::DeductGems(int amount) {
    if (Gems < amount) {
        return false;
    }
    Gems = ClampToInt32(static_cast<std::int64_t>(Gems) - amount);
    Save();
    deductGems_.Invoke(amount);
    changeGems_.Invoke(Gems);
    return true;
}

void GameData::EnableVip() {
    if (IsVip) {
        return;
    }
    IsVip = true;
    for (EBottleType type : PREMIUM_BOTTLE_TYPES) {
        SetIsUnlockedBottle(type, true);
    }
    changeVip_.Invoke(true);
    disableAds_.Invoke();
}

void GameData::DisableVip() {
    if (!IsVip) {
        return;
    }
    IsVip = false;
    vipModeEnabled_ = false;
    vipModeChanged_.Invoke(false);
    if (!IsSubscriptionPaid) {
        for (EBottleType type : PREMIUM_BOTTLE_TYPES) {
            SetIsUnlockedBottle(type, false);
        }
        if (IsPremiumBottle(currentBottle_)) {
            SetCurrentBottle(EBottleType::BottleDefault); // raises OnCurrentBottleChanged
        }
    } else {
        NoAds = true;
    }
    changeVip_.Invoke(IsVip);
}

void GameData::SetSoundIsOn(bool value) {
    soundIsOn_ = value;
    soundStateChanged_.Invoke();
}

void GameData::SetCurrentBottle(EBottleType value) {
    currentBottle_ = value;
    currentBottleChanged_.Invoke();
}

void GameData::SetVipModeEnabled(bool value) {
    vipModeEnabled_ = value;
    vipModeChanged_.Invoke(value);
}

} // namespace bottle
