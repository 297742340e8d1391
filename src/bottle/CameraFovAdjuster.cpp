/*
 * Works out a vertical field of view that keeps the reference screen's horizontal one, and gives
 * it to the camera once, in Start. A later change of screen size has no effect until FovFor is
 * called and its result applied again.
 */
#include "bottle/CameraFovAdjuster.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace bottle {

float CameraFovAdjuster::FovFor(glm::ivec2 screen) {
    constexpr float PI = 3.14159265358979f;
    // Halves the angle because the tangent relates half the view to the distance. With the
    // defaults, tan(30°) * 1080 / 1920 is about 0.325, so the horizontal view is about 0.628
    // radians, or 36 degrees.
    hFovRads = 2.0f * std::atan(std::tan(defaultFov * PI / 180.0f * 0.5f) * static_cast<float>(defaultWidth) /
                                static_cast<float>(defaultHeight));
    if (screen.x <= 0 || screen.y <= 0) {
        return std::max(minFov, defaultFov);
    }
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    // The same relation backwards. A 1080x2400 screen has aspect 0.45, and 0.325 / 0.45 gives
    // about 71.6 degrees; a 1920x1080 one gives about 20.7, which minFov then lifts to 60.
    const float v = 2.0f * std::atan(std::tan(hFovRads * 0.5f) / aspect) * 180.0f / PI;
    return std::max(minFov, v);
}

void CameraFovAdjuster::Start() {
    const float fov = FovFor(engine::Renderer::ScreenSize());
    if (engine::Camera* camera = thisCamera.Get()) {
        camera->lens.fieldOfView = fov;
    }
}

} // namespace bottle
