#include "blockpuzzle/CoinBalance.h"

#include "blockpuzzle/CurrencyManager.h"
#include "blockpuzzle/NumberText.h"

#include "engine/ui/Text.h"

namespace blockpuzzle {

void CoinBalance::OnEnable() {
    subscription_ =
        CurrencyManager::OnCoinBalanceUpdated().Subscribe(this, [this](int balance) { CountTo(balance); });
    if (const CurrencyManager* currency = CurrencyManager::Current()) {
        CountTo(currency->GetCoinBalance());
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
    int old = NumberText::ParseLenient(shown);
    const int step = (coinBalance - old) / 50;
    for (int i = 0; i < COUNT_STEPS; ++i) {
        old += step;
        if (engine::Text* text = txtCoinBalance.Get()) {
            text->SetText(NumberText::Grouped(old));
        }
        co_await engine::EndOfFrame();
    }
    if (engine::Text* text = txtCoinBalance.Get()) {
        text->SetText(NumberText::Grouped(coinBalance));
    }
}

} // namespace blockpuzzle
