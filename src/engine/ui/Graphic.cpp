/*
 * Keeps enabled graphics in a shared registry and works out their canvas, final colour and pointer
 * hits. Hit testing projects the rectangle's world corners to the screen and tests the resulting
 * quad, so rotated rectangles are hit where they appear. The canvas lookup is cached against the
 * UI tree's version.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
EnabledRegistry<Graphic>& Registry() {
    return EnabledRegistry<Graphic>::Shared();
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// True when p lies inside the convex quad a-b-c-d (either winding).
bool InsideQuad(glm::vec2 p, const std::array<glm::vec2, 4>& q) {
    int positive = 0;
    int negative = 0;
    // Each cross product tells which side of an edge p is on; p is outside once both signs appear.
    // Values within 1e-6 of zero count for neither side, so a point on an edge still hits.
    for (std::size_t i = 0; i < 4; ++i) {
        const float c = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
        positive += c > 1e-6f ? 1 : 0;
        negative += c < -1e-6f ? 1 : 0;
    }
    return positive == 0 || negative == 0;
}
} // namespace

Graphic::~Graphic() {
    // A graphic destroyed while registered would otherwise leave a dangling pointer in the list.
    Registry().Leave(enabledIndex_);
}

void Graphic::OnEnable() {
    Registry().Join(this, enabledIndex_);
}

void Graphic::OnDisable() {
    Registry().Leave(enabledIndex_);
}

const std::vector<Graphic*>& Graphic::EnabledGraphics() {
    return Registry().members();
}

const Canvas* Graphic::canvas() const {
    // A null result is cached too, so a graphic without a canvas searches again only when the tree
    // version moves.
    if (canvasVersion_ != Canvas::treeVersion() || (canvas_ != nullptr && canvas_->IsDestroyed())) {
        canvas_ = Canvas::Of(gameObject());
        canvasVersion_ = Canvas::treeVersion();
    }
    return canvas_;
}

RectTransform& Graphic::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

glm::vec4 Graphic::EffectiveColor() const {
    glm::vec4 c = color * tint;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

bool Graphic::HitTest(glm::vec2 screenPoint) const {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    const Canvas* canvas = this->canvas();
    if (rt == nullptr || canvas == nullptr) {
        return false;
    }
    const auto corners = rt->GetWorldCorners();
    std::array<glm::vec2, 4> screen{};
    for (std::size_t i = 0; i < 4; ++i) {
        screen[i] = canvas->WorldToScreen(corners[i]);
    }
    return InsideQuad(screenPoint, screen);
}

} // namespace engine
