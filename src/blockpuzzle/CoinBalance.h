#pragma once
// CoinBalance: a coin display that counts to every new balance over 50 frames. A display that opens starts
// from the balance the player last saw on any coin display, so a reward added while none was on screen
// (the game's end, before the game-over window) counts up by the reward alone.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace blockpuzzle {

class CoinBalance : public engine::Component {
public:
    static constexpr int COUNT_STEPS = 49;
    engine::Ref<engine::Text> txtCoinBalance;

    void OnEnable() override;
    void OnDisable() override;
    /// Counts the text from the number it shows (commas ignored; 0 if none) to coinBalance.
    engine::Coroutine SetCoinBalance(int coinBalance);
    /// Forgets the balance last shown (the puzzle's reset).
    static void ForgetShown() { lastShown_ = -1; }

private:
    void CountTo(int balance);
    engine::ScopedConnection subscription_;
    engine::CoroutineHandle counting_;
    /// The balance a coin display last showed in full; -1 before any.
    static inline int lastShown_ = -1;
};

} // namespace blockpuzzle
