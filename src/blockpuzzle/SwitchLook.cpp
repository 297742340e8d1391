/*
 * Derives the knob's side and the state word from the colour SoundButton has painted, not from the
 * audio setting. Follow() runs each LateUpdate() but touches the knob and word only when the state
 * differs from shown_, which starts at -1 so that the first call always places them.
 */
#include "blockpuzzle/SwitchLook.h"

#include "blockpuzzle/PuzzStrings.h"
#include "blockpuzzle/SoundButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace blockpuzzle {

bool SwitchLook::IsOn() const {
    const SoundButton* sw = switchButton.Get();
    const engine::Image* image = sw != nullptr ? sw->btnSoundImage.Get() : nullptr;
    // An exact comparison works because SoundButton::Refresh copies soundOnSprite into the image.
    // A tint or fade on that image would read as off, and so does a missing switch or image.
    return image != nullptr && image->color == sw->soundOnSprite;
}

void SwitchLook::Follow() {
    const int on = IsOn() ? 1 : 0;
    if (on == shown_) {
        return;
    }
    // Recorded even if knob or state is null, so references set later take effect only at the next
    // change.
    shown_ = on;
    if (engine::Image* k = knob.Get()) {
        engine::RectTransform& rect = engine::UIBuilder::Rect(k->gameObject());
        rect.SetAnchoredPosition({on == 1 ? travel : -travel, rect.anchoredPosition().y});
    }
    if (engine::Text* word = state.Get()) {
        word->SetText(PuzzStrings::Tr(on == 1 ? "switch.on" : "switch.off"));
        engine::RectTransform& rect = engine::UIBuilder::Rect(word->gameObject());
        // The word takes the side the knob leaves free: with a travel of 30, on puts the knob at
        // 30 and the word at -30.
        rect.SetAnchoredPosition({on == 1 ? -travel : travel, rect.anchoredPosition().y});
    }
}

} // namespace blockpuzzle
