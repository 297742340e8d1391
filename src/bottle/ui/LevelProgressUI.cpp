/*
 * Feeds the level bar from the level's progress object, which is looked up again on each use.
 * LevelStart writes the two labels and remembers the index it wrote; Update sets the fill and
 * calls LevelStart again when that index differs.
 */
#include "bottle/ui/LevelProgressUI.h"

#include "bottle/GamePlayControl.h"
#include "bottle/LevelProgressControl.h"
#include "bottle/ui/UIManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace bottle {

// The UI manager's progress object wins; the play control's is the fallback, and null means
// neither has one yet.
const LevelProgressControl* LevelProgressUI::Progress() {
    if (const UIManager* manager = UIManager::Instance(); manager != nullptr && manager->ProgressControl()) {
        return manager->ProgressControl();
    }
    const GamePlayControl* play = GamePlayControl::Instance();
    return play != nullptr ? play->ProgressControl() : nullptr;
}

void LevelProgressUI::Start() {
    LevelStart();
}

void LevelProgressUI::LevelStart() {
    const LevelProgressControl* progress = Progress();
    if (progress == nullptr) {
        return;
    }
    // Index 4 gives the labels "5" and "6". If no progress exists at Start, shownLevel_ stays -1,
    // so a later Update with a level index from 0 up still fills them.
    shownLevel_ = progress->CurrentLevel;
    if (engine::Text* a = labelA.Get()) {
        a->SetText(std::to_string(shownLevel_ + 1));
    }
    if (engine::Text* b = labelB.Get()) {
        b->SetText(std::to_string(shownLevel_ + 2));
    }
}

void LevelProgressUI::Update() {
    const LevelProgressControl* progress = Progress();
    if (progress == nullptr) {
        return;
    }
    if (engine::Image* fill = levelProgress.Get()) {
        fill->fillAmount = progress->CurrentProgressNormalized;
    }
    if (progress->CurrentLevel != shownLevel_) {
        LevelStart();
    }
}

} // namespace bottle
