#pragma once
// CoinBalance: a coin display that counts to every new balance over 50 frames.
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

private:
    void CountTo(int balance);
    engine::ScopedConnection subscription_;
    engine::CoroutineHandle counting_;
};

} // namespace blockpuzzle
