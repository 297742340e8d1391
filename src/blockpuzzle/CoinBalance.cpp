/*
 * Shows a coin balance by counting the text towards it. A balance event and the opening of the
 * display both go through CountTo, which replaces the running SetCoinBalance coroutine. The static
 * lastShown_ changes when a count completes, so a count cut short leaves the older number as the
 * next display's start.
 */
#include "blockpuzzle/CoinBalance.h"

#include "blockpuzzle/CurrencyManager.h"
#include "blockpuzzle/NumberText.h"

#include "engine/ui/Text.h"

namespace blockpuzzle {

void CoinBalance::OnEnable() {
    subscription_ =
        CurrencyManager::OnCoinBalanceUpdated().Subscribe(this, [this](int balance) { CountTo(balance); });
    if (const CurrencyManager* currency = CurrencyManager::Current()) {
        const int balance = currency->GetCoinBalance();
        if (engine::Text* text = txtCoinBalance.Get()) {
            text->SetText(NumberText::Grouped(lastShown_ >= 0 ? lastShown_ : balance));
        }
        CountTo(balance);
    }
}

void CoinBalance::OnDisable() {
    subscription_.Disconnect();
}

void CoinBalance::CountTo(int balance) {
    // A new count replaces a running one, so two counts never fight over the text.
    StopCoroutine(counting_);
    counting_ = StartCoroutine(SetCoinBalance(balance));
}

engine::Coroutine CoinBalance::SetCoinBalance(int coinBalance) {
    std::string shown = txtCoinBalance ? txtCoinBalance->text() : std::string();
    std::erase(shown, ',');
    const int from = NumberText::ParseLenient(shown);
    if (from != coinBalance) {
        const long long span = static_cast<long long>(coinBalance) - from;
        for (int i = 1; i <= COUNT_STEPS; ++i) {
            if (engine::Text* text = txtCoinBalance.Get()) {
                // Dividing by 50 keeps the 49 steps short of the target: from 0 to 100 they show
                // 2, 4 and so on up to 98, and the line after the loop sets 100.
                text->SetText(NumberText::Grouped(from + span * i / (COUNT_STEPS + 1)));
            }
            co_await engine::EndOfFrame();
        }
    }
    if (engine::Text* text = txtCoinBalance.Get()) {
        text->SetText(NumberText::Grouped(coinBalance));
    }
    lastShown_ = coinBalance;
}

} // namespace blockpuzzle
