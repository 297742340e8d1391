/*
 * Builds a grid of dots once and then animates it by moving only the layer that holds them. Start
 * creates the layer and keeps a handle to it; Update turns the time since start-up into a shift of
 * less than one tile. Both steps use tileSize, which must be above zero and keep its value after
 * Start, or the shift no longer matches the grid.
 */
#include "hub/BGManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

#include <cmath>

namespace hub {

using engine::UIBuilder;

void BGManager::Start() {
    Build();
}

void BGManager::Build() {
    // A layer two tiles larger than the screen both ways, so shifting it by up to one tile never shows an
    // edge.
    auto& parent = static_cast<engine::RectTransform&>(transform());
    auto* layer = UIBuilder::MakeRect(parent, "Pattern", {0.5f, 0.5f}, {0, 0}, {1, 1});
    const glm::vec2 size = parent.size() + glm::vec2(tileSize * 2.0f);
    UIBuilder::Rect(*layer).SetSizeDelta(size);
    // A 1080 x 1920 parent with 240-unit tiles gives a size of 1560 x 2400, so 8 columns and 11
    // rows.
    const int columns = static_cast<int>(std::ceil(size.x / tileSize)) + 1;
    const int rows = static_cast<int>(std::ceil(size.y / tileSize)) + 1;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const glm::vec2 at{(static_cast<float>(x) + 0.5f) * tileSize - size.x * 0.5f,
                               (static_cast<float>(y) + 0.5f) * tileSize - size.y * 0.5f};
            // Shifting one tile on both axes changes x + y by 2, so rings land on rings and the
            // wrap stays invisible.
            const bool ring = (x + y) % 2 == 0;
            auto* dot = UIBuilder::MakeImage(
                layer->transform(), "Dot",
                {.anchor = {0.5f, 0.5f},
                 .position = at,
                 .size = glm::vec2(ring ? 96.0f : 40.0f),
                 .colour = UIBuilder::Hex(0xFFFFFF, ring ? 0.05f : 0.07f),
                 .shape = ring ? engine::ESpriteShape::Ring : engine::ESpriteShape::Circle,
                 .radius = ring ? 14.0f : 0.0f});
            dot->raycastTarget = false;
        }
    }
    a = &layer->transform();
}

void BGManager::Update() {
    auto* layer = static_cast<engine::RectTransform*>(a.Get());
    if (layer == nullptr) {
        return;
    }
    const glm::vec2 offset = OffsetAt(engine::Time::realtimeSinceStartup());
    // At 7 seconds the offset is 1.4, the wrapped part 0.4 and the shift 96 units.
    const glm::vec2 wrapped = offset - glm::floor(offset); // one tile is one texture width
    layer->SetAnchoredPosition(wrapped * tileSize);
}

} // namespace hub
