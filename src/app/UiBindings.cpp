/*
 * Connects the UI toolkit to the tree dump and the click resolver through three callbacks: an
 * object's text, its screen rectangle and the topmost object at a point. Install hands them over,
 * and the only state kept here is its once-only flag.
 */
#include "app/UiBindings.h"

#include "app/ClickResolver.h"
#include "app/TreeDump.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/common.hpp>

#include <limits>

namespace app {

namespace {

std::optional<std::string> TextOf(const engine::GameObject& object) {
    if (const auto* text = object.GetComponent<engine::Text>()) {
        return text->text();
    }
    return std::nullopt;
}

std::optional<ScreenRect> RectOf(const engine::GameObject& object) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
    const engine::Canvas* canvas = rect != nullptr ? engine::Canvas::Of(object) : nullptr;
    if (canvas == nullptr) {
        return std::nullopt;
    }
    // Starts inside out, so the first corner sets both bounds. Corners (10, 20), (110, 20), (110,
    // 60) and (10, 60) give min (10, 20) and max (110, 60); a rotated rectangle gives its
    // enclosing box.
    ScreenRect screen{glm::vec2(std::numeric_limits<float>::max()),
                      glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& corner : rect->GetWorldCorners()) {
        const glm::vec2 p = canvas->WorldToScreen(corner);
        screen.min = glm::min(screen.min, p);
        screen.max = glm::max(screen.max, p);
    }
    return screen;
}

engine::GameObject* TopmostAt(glm::vec2 screenPoint) {
    const auto hit = engine::EventSystem::Raycast(screenPoint);
    return hit ? hit->object : nullptr;
}

} // namespace

void UiBindings::Install() {
    // A static's initialiser runs once, so repeated calls do not add the providers twice.
    static const bool installed = [] {
        TreeDump::AddTextProvider(TextOf);
        ClickResolver::AddRectProvider(RectOf);
        return true;
    }();
    (void)installed;
    if (!ClickResolver::HasHitTest()) { // a hit test set on purpose (a test's) stays
        ClickResolver::SetHitTest(TopmostAt);
    }
}

} // namespace app
