/*
 * Writes the current level number into the text on the same object, checking every frame but
 * setting it only on a change.
 */
#include "bottle/ui/LevelNumberLabel.h"

#include "bottle/BottleStrings.h"
#include "bottle/GameData.h"

#include "common/StringTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace bottle {

void LevelNumberLabel::OnEnable() {
    // Forces a rewrite each time the label is enabled.
    shown_ = -1;
    Refresh();
}

void LevelNumberLabel::Update() {
    Refresh();
}

void LevelNumberLabel::Refresh() {
    const int level = GameData::Instance().CurrentLevel + 1;
    // A new text is laid out again: only when the level moves.
    if (level == shown_) {
        return;
    }
    auto* text = gameObject().GetComponent<engine::Text>();
    if (text == nullptr) {
        return;
    }
    // Recorded only once a text was found, so a missing one is looked for again next frame.
    shown_ = level;
    text->SetText(common::Formatted(BottleStrings::Tr("level"), {std::to_string(level)}));
}

} // namespace bottle
