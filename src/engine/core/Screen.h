#pragma once
// Screen: the size of the drawable area in pixels. The window sets it; headless runs use the reference
// portrait screen (1080 × 1920) unless told otherwise.

namespace engine {

class Screen {
public:
    static constexpr int REFERENCE_WIDTH = 1080;
    static constexpr int REFERENCE_HEIGHT = 1920;

    static int width();
    static int height();
    /// Sets the drawable size in pixels (window resize, headless --size); non-positive values are ignored.
    static void SetSize(int width, int height);
    /// Width over height.
    static float aspect();
    static void Reset();
};

} // namespace engine
