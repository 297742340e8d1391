/*
 * Carries out the UI showcase's actions and logs each one. The open_ flag decides whether a
 * request to open or close counts, so repeated calls change nothing and log nothing. The dialog
 * and its dim layer are switched on and off together, and the dim layer may be absent.
 */
#include "demo/UIDemoController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace demo {

void UIDemoController::OpenDialog() {
    engine::GameObject* root = dialog.Get();
    // Without a dialog open_ stays false, so a later call can still succeed once the reference is
    // set.
    if (open_ || root == nullptr) {
        return;
    }
    open_ = true;
    if (engine::GameObject* dim = blocker.Get()) {
        dim->SetActive(true);
    }
    root->SetActive(true);
    // The pop is cosmetic: the dialog takes clicks from the first frame, whatever its scale.
    root->transform().SetLocalScale(glm::vec3(0.85f, 0.85f, 1.0f));
    engine::Tweens::Scale(root->transform(), glm::vec3(1.0f), 0.22f).SetEase(engine::EEase::OutBack);
    if (auto* group = root->GetComponent<engine::CanvasGroup>()) {
        // Reset on each opening, because the previous fade either finished at 1 or was cut short
        // by closing.
        group->alpha = 0.0f;
        engine::Tweens::Fade(
            group, [group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, 1.0f,
            0.15f);
    }
    engine::Log::Info("[DemoUI] opened");
}

void UIDemoController::CloseDialog() {
    if (!open_) {
        return;
    }
    open_ = false;
    if (engine::GameObject* root = dialog.Get()) {
        root->SetActive(false); // also kills its pop and fade tweens
    }
    if (engine::GameObject* dim = blocker.Get()) {
        dim->SetActive(false);
    }
    engine::Log::Info("[DemoUI] closed");
}

void UIDemoController::OnSoundChanged(bool on) {
    engine::Log::Info(on ? "[DemoUI] sound on" : "[DemoUI] sound off");
}

void UIDemoController::OnVolumeChanged(float value) {
    // The label is optional; the value is logged either way.
    if (engine::Text* label = volumeLabel.Get()) {
        label->SetText(VolumeText(value));
    }
    engine::Log::Info("[DemoUI] slider {:.2f}", value);
}

void UIDemoController::OnButton(const std::string& name) {
    engine::Log::Info("[DemoUI] clicked {}", name);
}

std::string UIDemoController::VolumeText(float value) {
    return fmt::format("音量 Volume {:.2f}", value);
}

} // namespace demo
