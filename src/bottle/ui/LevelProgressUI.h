#pragma once
// LevelProgressUI: the play HUD's level bar: the current level's number, the next one's, and a fill that
// follows the level's progress every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace bottle {

class LevelProgressControl;

class LevelProgressUI : public engine::Component {
public:
    engine::Ref<engine::Text> labelA;
    engine::Ref<engine::Text> labelB;
    engine::Ref<engine::Image> levelProgress;

    /// The labels from the level index (counted from 0): labelA = index + 1, labelB = index + 2.
    void LevelStart();

    void Start() override;
    /// The fill; and the labels again once the level index has moved (the HUD is never shown again after
    /// its first play, so nothing else would renumber it).
    void Update() override;

private:
    static const LevelProgressControl* Progress();

    int shownLevel_ = -1;
};

} // namespace bottle
