/*
 * Converts points between the reference and the actual screen through one shared size, so after a
 * resize SetScreenSize must run before the next conversion.
 */
#include "app/ReferenceScreen.h"

namespace app {

namespace {
glm::vec2& Size() {
    static glm::vec2 size{ReferenceScreen::WIDTH, ReferenceScreen::HEIGHT};
    return size;
}
} // namespace

glm::vec2 ReferenceScreen::ScreenSize() {
    return Size();
}

void ReferenceScreen::SetScreenSize(glm::vec2 pixels) {
    // An empty (minimised) screen keeps the last size, so conversions never divide by zero.
    if (pixels.x > 0 && pixels.y > 0) {
        Size() = pixels;
    }
}

// Each axis scales by itself: on a 540 × 960 screen, (270, 480) becomes x = 270 × 540 / 1080 = 135
// and y = 960 - 480 × 960 / 1920 = 720.
glm::vec2 ReferenceScreen::ToScreen(glm::vec2 reference) {
    const glm::vec2 s = Size();
    return {reference.x * s.x / WIDTH, s.y - reference.y * s.y / HEIGHT};
}

glm::vec2 ReferenceScreen::ToReference(glm::vec2 screen) {
    const glm::vec2 s = Size();
    return {screen.x * WIDTH / s.x, (s.y - screen.y) * HEIGHT / s.y};
}

bool ReferenceScreen::Contains(glm::vec2 reference) {
    return reference.x >= 0 && reference.y >= 0 && reference.x <= WIDTH && reference.y <= HEIGHT;
}

} // namespace app
