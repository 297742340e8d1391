#include "blockpuzzle/PuzzResets.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/BlockTheme.h"
#include "blockpuzzle/CoinBalance.h"
#include "blockpuzzle/CurrencyManager.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/PuzzStrings.h"
#include "channel/ChannelResets.h"
#include "engine/core/ResetRegistry.h"

namespace blockpuzzle {

void PuzzResets::Register() {
    channel::ChannelResets::Register();
    // The event system's own hook re-enables UI events; this is the puzzle's copy of that switch.
    engine::ResetRegistry::Add("blockpuzzle.touch", [] { InputManager::isTouchAvailable = true; });
    engine::ResetRegistry::Add("blockpuzzle.mode", [] { GameController::gameMode = GameMode::CLASSIC; });
    engine::ResetRegistry::Add("blockpuzzle.strings", [] { PuzzStrings::Reload(); });
    engine::ResetRegistry::Add("blockpuzzle.theme-warnings", [] { BlockTheme::ForgetWarnings(); });
    engine::ResetRegistry::Add("blockpuzzle.coins-shown", [] { CoinBalance::ForgetShown(); });
    // The managers' static events outlive every scene; a subscriber without an owner would outlive the run.
    engine::ResetRegistry::Add("blockpuzzle.events", [] {
        AudioManager::ClearEvents();
        CurrencyManager::ClearEvents();
        InputManager::ClearEvents();
    });
}

} // namespace blockpuzzle
