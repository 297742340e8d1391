#include "blockpuzzle/CountdownLabel.h"

#include "blockpuzzle/Timer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace blockpuzzle {

void CountdownLabel::Update() {
    const Timer* t = timer.Get();
    if (t == nullptr) {
        return;
    }
    if (engine::Text* text = label.Get()) {
        text->SetText(Format(t->timeRemaining));
    }
    if (engine::Image* image = fill.Get()) {
        image->color = ShownSeconds(t->timeRemaining) < HURRY_SECONDS ? hurryColour : calmColour;
    }
}

int CountdownLabel::ShownSeconds(float secondsLeft) {
    // A hair above a whole second (the 0.1 s ticks add up in floating point) still counts as that second.
    return secondsLeft > 0.0f ? static_cast<int>(std::ceil(secondsLeft - 1e-3f)) : 0;
}

std::string CountdownLabel::Format(float secondsLeft) {
    const int whole = ShownSeconds(secondsLeft);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

} // namespace blockpuzzle
