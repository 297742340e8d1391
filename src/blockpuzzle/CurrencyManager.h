#pragma once
// CurrencyManager: the coin balance ("coinBalance"; 100 on a fresh installation).
#include "blockpuzzle/Singleton.h"

#include "engine/core/Sink.h"
#include "engine/data/PrefsStore.h"

#include <vector>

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
    /// Adds coins and stores the balance together with `alongWith` in one transaction; false (logged,
    /// balance unchanged) when the store refused.
    bool AddCoinBalance(int coinBalanceToIncrease, const std::vector<engine::PrefsChange>& alongWith = {});
    /// Takes coins when there are enough; false, changing nothing, otherwise.
    bool deductBalance(int coinBalanceToDeduct);
};

} // namespace blockpuzzle
