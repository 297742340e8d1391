/*
 * Runs the first-time help as windows spawned through StackManager. StartHelp picks the mode's own
 * window or goes straight to the basic help, ShowBasicHelp fits that help over this screen and
 * sets GamePlay's isHelpOnScreen, and StopHelp clears the flag and removes this component.
 */
#include "blockpuzzle/InGameHelp.h"

#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/StackManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"

namespace blockpuzzle {

std::string InGameHelp::HelpShownKey(GameMode mode) {
    return "isHelpShown_" + GameModeName(mode);
}

void InGameHelp::StartHelp() {
    const GameMode mode = GameController::gameMode;
    const char* window = mode == GameMode::TIMED     ? "Help-TimeMode"
                         : mode == GameMode::BLAST   ? "Help-Bomb-Mode"
                         : mode == GameMode::ADVANCE ? "Help-Advance-Mode"
                                                     : nullptr;
    // Modes without a window of their own get the basic help at once, and no shown mark is written
    // for them.
    if (window == nullptr) {
        ShowBasicHelp();
        return;
    }
    helpObject = StackManager::Instance()->SpawnUIScreen(window, true);
    engine::PlayerPrefs::SetInt(HelpShownKey(mode), 1);
}

void InGameHelp::ShowBasicHelp() {
    engine::GameObject* help = StackManager::Instance()->SpawnUIScreen("Help-Classic", true);
    if (help == nullptr) {
        return;
    }
    helpObject = help;
    // Moved under the gameplay screen as its last child, the help draws over the board and tray;
    // scale and stretch are then set to fit the new parent.
    help->transform().SetParent(&transform(), false);
    help->transform().SetAsLastSibling();
    help->transform().SetLocalScale({1, 1, 1});
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&help->transform())) {
        rect->StretchToParent();
    }
    if (GamePlay* play = gameObject().GetComponent<GamePlay>()) {
        play->isHelpOnScreen = true;
    }
    help->SetActive(true);
}

void InGameHelp::StopHelp() {
    StackManager* stack = StackManager::Instance();
    engine::GameObject* top = stack->PeekWindow();
    // Only the help window itself is taken off the stack: popping whatever is on top would lose the
    // gameplay screen's entry.
    if (top != nullptr && top->name().find("Help-Classic") != std::string::npos) {
        stack->PopWindow();
        engine::Destroy(top);
        engine::PlayerPrefs::SetInt(BASIC_HELP_KEY, 1);
    }
    // The flag is cleared even when the help was not the top window.
    if (GamePlay* play = gameObject().GetComponent<GamePlay>()) {
        play->isHelpOnScreen = false;
    }
    // The component serves one round of help, so nothing may use it after this call.
    engine::Destroy(this);
}

} // namespace blockpuzzle
