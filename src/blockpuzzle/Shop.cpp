/*
 * Runs the shop window: it buys or selects themes and keeps the cards in step with the coin
 * balance. While enabled it listens for balance changes, and each one leads to Refresh, which
 * passes the current balance to the cards. ShowNotice replaces the hint line for a moment and a
 * delayed call puts it back.
 */
#include "blockpuzzle/Shop.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/BlockTheme.h"
#include "blockpuzzle/CurrencyManager.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/PuzzStrings.h"
#include "blockpuzzle/ShopItem.h"
#include "blockpuzzle/StackManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace blockpuzzle {

namespace {
// Without a currency manager the cards are drawn for a balance of 0.
int Balance() {
    const CurrencyManager* currency = CurrencyManager::Current();
    return currency != nullptr ? currency->GetCoinBalance() : 0;
}
} // namespace

void Shop::OnEnable() {
    subscription_ = CurrencyManager::OnCoinBalanceUpdated().Subscribe(this, [this](int) { Refresh(); });
    // The balance may have changed while the window was disabled and not subscribed, so the cards
    // are brought up to date at once.
    Refresh();
}

void Shop::OnDisable() {
    subscription_.Disconnect();
}

void Shop::OnCloseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    StackManager::Instance()->OnBackButtonPressed();
}

void Shop::OnThemeButtonPressed(const std::string& themeId) {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    const BlockTheme* theme = BlockTheme::Find(themeId);
    if (theme == nullptr) {
        return;
    }
    if (!BlockTheme::IsOwned(themeId)) {
        // Payment comes first: the theme is marked as owned only after the deduction succeeds, and
        // a refusal returns before anything is selected.
        if (!CurrencyManager::Instance()->deductBalance(theme->price)) {
            ShowNotice("shop.notEnough", engine::UIBuilder::Hex(0xFF9F1C));
            Refresh();
            return;
        }
        BlockTheme::SetOwned(themeId);
        engine::Log::Info("[Shop] bought the theme '{}' for {} coins", themeId, theme->price);
        ShowNotice("shop.bought", engine::UIBuilder::Hex(0x3DDC84));
    }
    // Reached by an owned theme directly and by a new one after payment, so buying also puts it to
    // use.
    BlockTheme::Select(themeId);
    Refresh();
}

void Shop::Refresh() {
    const int balance = Balance();
    for (const auto& ref : items) {
        if (ShopItem* item = ref.Get()) {
            item->Refresh(balance);
        }
    }
}

void Shop::ShowNotice(const std::string& key, glm::vec4 colour) {
    engine::Text* text = notice.Get();
    if (text == nullptr) {
        return;
    }
    text->SetText(PuzzStrings::Tr(key));
    text->color = colour;
    // Drops the timer of an earlier notice. Otherwise a second notice shown 1.0 s after the first
    // would be replaced by the hint after only 0.5 s.
    CancelInvoke("HideNotice");
    // The delayed call holds a Ref and checks it again, since the text may be gone by then.
    engine::Ref<engine::Text> ref(text);
    Invoke("HideNotice", NOTICE_SECONDS, [ref] {
        if (engine::Text* t = ref.Get()) {
            t->SetText(PuzzStrings::Tr(HINT_KEY));
            t->color = HintColour();
        }
    });
}

glm::vec4 Shop::HintColour() {
    return engine::UIBuilder::Hex(0xC9CEF5);
}

} // namespace blockpuzzle
