#include "blockpuzzle/SelectLanguage.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/StackManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace blockpuzzle {

void SelectLanguage::OnLanguageButtonPressed(EPuzzLanguage language) {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    if (language == PuzzStrings::Language()) {
        StackManager::Instance()->OnBackButtonPressed();
        return;
    }
    PuzzStrings::SetLanguage(language);
    engine::Log::Info("[SelectLanguage] language set to '{}'", PuzzStrings::Code(language));
    // The input lock taken above ends with this scene's InputManager: the reloaded scene's one starts with
    // touch enabled.
    engine::SceneManager::LoadScene("puzz");
}

void SelectLanguage::OnCloseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    StackManager::Instance()->OnBackButtonPressed();
}

} // namespace blockpuzzle
