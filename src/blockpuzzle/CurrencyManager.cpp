#include "blockpuzzle/CurrencyManager.h"

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"

#include <algorithm>
#include <limits>

namespace blockpuzzle {

namespace {

// Static so that a coin display may listen before the scene's manager exists; only the manager raises it.
engine::Event<int>& CoinBalanceUpdated() {
    static engine::Event<int> event;
    return event;
}

} // namespace

engine::Sink<int> CurrencyManager::OnCoinBalanceUpdated() {
    return CoinBalanceUpdated();
}

void CurrencyManager::ClearEvents() {
    CoinBalanceUpdated().Clear();
}

void CurrencyManager::Awake() {
    Singleton::Awake();
    coinBalance = engine::PlayerPrefs::GetInt(BALANCE_KEY, InitialCoinBalance);
    if (coinBalance < 0) {
        // Only a damaged store holds this: every change refuses to go below 0.
        engine::Log::Warning("[CurrencyManager] stored coin balance " + std::to_string(coinBalance) +
                             " is negative; reading it as 0");
        coinBalance = 0;
    }
}

bool CurrencyManager::AddCoinBalance(int coinBalanceToIncrease,
                                     const std::vector<engine::PrefsChange>& alongWith) {
    // The stored balance may be any int (the store is the player's file); the sum stops at the int's ends.
    const long long sum = static_cast<long long>(coinBalance) + coinBalanceToIncrease;
    const int balance = static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    std::vector<engine::PrefsChange> changes = alongWith;
    changes.push_back({BALANCE_KEY, engine::PrefsValue(balance)});
    if (!engine::PlayerPrefs::Apply(changes)) {
        return false;
    }
    coinBalance = balance;
    CoinBalanceUpdated().Invoke(coinBalance);
    return true;
}

bool CurrencyManager::deductBalance(int coinBalanceToDeduct) {
    if (coinBalance < coinBalanceToDeduct) {
        return false;
    }
    coinBalance -= coinBalanceToDeduct;
    engine::PlayerPrefs::SetInt(BALANCE_KEY, coinBalance);
    CoinBalanceUpdated().Invoke(coinBalance);
    return true;
}

} // namespace blockpuzzle
