/*
 * Stores one process-wide drawable size, which starts at the reference size and returns to it on
 * Reset.
 */
#include "engine/core/Screen.h"

namespace engine {

namespace {
struct ScreenSize {
    int width = Screen::REFERENCE_WIDTH;
    int height = Screen::REFERENCE_HEIGHT;
};
ScreenSize& S() {
    static ScreenSize size;
    return size;
}
} // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}

void Screen::SetSize(int width, int height) {
    // Both values must be positive or neither is stored, so aspect() can't divide by zero.
    if (width > 0 && height > 0) {
        S().width = width;
        S().height = height;
    }
}

float Screen::aspect() {
    return static_cast<float>(S().width) / static_cast<float>(S().height);
}
void Screen::Reset() {
    S() = ScreenSize{};
}

} // namespace engine
