/*
 * Shows and hides a consent banner and shifts the rest of the interface to make room for it. Show
 * and Hide both go through SetUiTopOffset, so banner and offset change together.
 */
#include "bottle/ui/GdprWarning.h"

#include "bottle/ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace bottle {

void GdprWarning::Awake() {
    instance_.Claim(*this);
}

void GdprWarning::OnDestroy() {
    instance_.Release(*this);
}

void GdprWarning::SetUiTopOffset(float y) {
    if (engine::RectTransform* ui = uiRoot.Get()) {
        ui->SetOffsetMax({0.0f, y});
    }
}

void GdprWarning::Show() {
    if (engine::GameObject* root = thisRoot.Get()) {
        root->SetActive(true);
    }
    const engine::RectTransform* banner = parentTransform.Get();
    // The offset is negative to move the top edge down: a banner 120 high gives -120.
    SetUiTopOffset(banner != nullptr ? -banner->size().y : 0.0f);
}

void GdprWarning::Hide() {
    if (engine::GameObject* root = thisRoot.Get()) {
        root->SetActive(false);
    }
    SetUiTopOffset(0.0f);
}

void GdprWarning::OnPointerClick(const engine::PointerEventData&) {
    Hide();
    UIManager::ShowScreen(EScreenType::GdprScreen);
}

} // namespace bottle
