#include "blockpuzzle/CurrencyManager.h"

#include "engine/data/PlayerPrefs.h"

namespace blockpuzzle {

engine::Event<int>& CurrencyManager::OnCoinBalanceUpdated() {
    static engine::Event<int> event;
    return event;
}

void CurrencyManager::Awake() {
    Singleton::Awake();
    coinBalance = engine::PlayerPrefs::GetInt(BALANCE_KEY, InitialCoinBalance);
}

void CurrencyManager::AddCoinBalance(int coinBalanceToIncrease) {
    coinBalance += coinBalanceToIncrease;
    engine::PlayerPrefs::SetInt(BALANCE_KEY, coinBalance);
    OnCoinBalanceUpdated().Invoke(coinBalance);
}

bool CurrencyManager::deductBalance(int coinBalanceToDeduct) {
    if (coinBalance < coinBalanceToDeduct) {
        return false;
    }
    coinBalance -= coinBalanceToDeduct;
    engine::PlayerPrefs::SetInt(BALANCE_KEY, coinBalance);
    OnCoinBalanceUpdated().Invoke(coinBalance);
    return true;
}

} // namespace blockpuzzle
