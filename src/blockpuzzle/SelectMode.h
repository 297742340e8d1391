#pragma once
// SelectMode: the mode selection window; a mode button sets the mode and starts a game.
#include "blockpuzzle/GameMode.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
}

namespace blockpuzzle {

class SelectMode : public engine::Component {
public:
    /// The object holding the mode buttons.
    engine::Ref<engine::GameObject> mainContent;

    void Awake() override { SetUpModeSelection(); }
    /// Shows the button of each active mode of GameInfo and hides the others.
    void SetUpModeSelection();
    /// The button name of a mode ("btn-classic"…).
    static std::string ButtonName(GameMode mode);
    void OnClassicButtonPressed() { Choose(GameMode::CLASSIC, true); }
    void OnTimedButtonPressed() { Choose(GameMode::TIMED, true); }
    void OnBlastButtonPressed() { Choose(GameMode::BLAST, true); }
    void OnAdvanceButtonPressed() { Choose(GameMode::ADVANCE, true); }
    /// CHALLENGE, without the advertisement.
    void OnHexaButtonPressed() { Choose(GameMode::CHALLENGE, false); }
    void OnCloseButtonPressed();

private:
    void Choose(GameMode mode, bool withAdvertisement);
};

} // namespace blockpuzzle
