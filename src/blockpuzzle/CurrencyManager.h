#pragma once
// CurrencyManager: the coin balance ("coinBalance"; 100 on a fresh installation).
#include "blockpuzzle/Singleton.h"

#include "engine/core/Sink.h"

namespace blockpuzzle {

class CurrencyManager : public Singleton<CurrencyManager> {
public:
    /// Raised with the new balance after every change.
    static engine::Sink<int> OnCoinBalanceUpdated();
    /// Drops every balance subscriber, owned or not (the puzzle's reset).
    static void ClearEvents();
    static constexpr const char* BALANCE_KEY = "coinBalance";

    int InitialCoinBalance = 100;
    int coinBalance = 0;

    void Awake() override;
    int GetCoinBalance() const { return coinBalance; }
    void AddCoinBalance(int coinBalanceToIncrease);
    /// Takes coins when there are enough; false, changing nothing, otherwise.
    bool deductBalance(int coinBalanceToDeduct);
};

} // namespace blockpuzzle
