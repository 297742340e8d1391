/*
 * Gathers quads and text in one sprite batch between Begin and Draw, then draws them through a
 * pixel projection with depth off.
 */
#include "engine/render/ScreenDrawList.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void ScreenDrawList::Begin(glm::vec2 screenSize) {
    // At least one pixel per axis, because a zero extent makes glm::ortho divide by zero.
    screenSize_ = glm::max(screenSize, glm::vec2(1.0f));
    batch_.Clear();
}

void ScreenDrawList::AddText(const TextLayout& layout, glm::vec2 topLeft, glm::vec4 colour, float scale) {
    batch_.AddText(layout, fonts_.atlas(), glm::vec3(topLeft, 0.0f), glm::vec3(scale, 0.0f, 0.0f),
                   glm::vec3(0.0f, -scale, 0.0f), colour);
}

glm::mat4 ScreenDrawList::Projection() const {
    return glm::ortho(0.0f, screenSize_.x, 0.0f, screenSize_.y, -1.0f, 1.0f);
}

void ScreenDrawList::Draw() {
    if (batch_.empty()) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    batch_.Draw(Projection());
    // The depth mask also governs glClear, so leaving it off would turn later depth clears into
    // no-ops.
    glDepthMask(GL_TRUE);
}

} // namespace engine
