/*
 * Converts between world, eye and screen space from lens settings and values the caller passes in.
 * World to screen goes through the view matrix, then divides by the visible half extents at the
 * point's distance, then scales into the pixel viewport; screen to world runs the same steps
 * backwards. Both share the same half-extent and viewport helpers, so they stay inverses of each
 * other as long as those are changed in one place.
 */
#include "engine/render/CameraProjection.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

glm::mat4 CameraProjection::ViewMatrix(glm::vec3 position, glm::quat rotation) {
    // Inverse of the camera's pose, then z mirrored: the camera's +z forward becomes GL's −z.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // The mirror is applied after the inverse, so it acts on eye space: for an unrotated camera at
    // the origin, a point at z = 5 ends up at z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 CameraProjection::ProjectionMatrix(float aspect) const {
    if (projection == EProjection::Orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec4 CameraProjection::PixelViewport(glm::vec2 screenSize) const {
    return {viewportRect.x * screenSize.x, viewportRect.y * screenSize.y, viewportRect.z * screenSize.x,
            viewportRect.w * screenSize.y};
}

float CameraProjection::Aspect(glm::vec2 screenSize) const {
    const glm::vec4 viewport = PixelViewport(screenSize);
    // A viewport without area gives 1 instead of a division by zero.
    return viewport.z > 0.0f && viewport.w > 0.0f ? viewport.z / viewport.w : 1.0f;
}

glm::vec2 CameraProjection::HalfExtentAt(float distance, float aspect) const {
    // Only perspective widens with distance: at 60 degrees and distance 10 the half height is 10 *
    // tan(30°), about 5.77.
    const float halfHeight = projection == EProjection::Orthographic
                                 ? orthographicSize
                                 : distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect, halfHeight};
}

glm::vec3 CameraProjection::WorldToScreen(glm::vec3 world, const glm::mat4& view,
                                          glm::vec2 screenSize) const {
    const glm::vec3 eye = glm::vec3(view * glm::vec4(world, 1.0f));
    const float distance = -eye.z;
    const glm::vec2 half = HalfExtentAt(distance, Aspect(screenSize));
    // Behind a perspective camera the point has no screen position; keep the arithmetic finite.
    const glm::vec2 safeHalf{std::abs(half.x) > 1e-12f ? half.x : 1e-12f,
                             std::abs(half.y) > 1e-12f ? half.y : 1e-12f};
    const glm::vec2 ndc = glm::vec2(eye) / safeHalf;
    const glm::vec4 viewport = PixelViewport(screenSize);
    return {viewport.x + (ndc.x + 1.0f) * 0.5f * viewport.z, viewport.y + (ndc.y + 1.0f) * 0.5f * viewport.w,
            distance};
}

glm::vec3 CameraProjection::ScreenToWorld(glm::vec3 screen, const glm::mat4& view,
                                          glm::vec2 screenSize) const {
    const glm::vec4 viewport = PixelViewport(screenSize);
    // Pixel 600 in an 800 wide viewport starting at 0 gives 600 / 800 * 2 - 1 = 0.5. A viewport
    // with no width or height maps to its centre, 0.
    const glm::vec2 ndc{viewport.z > 0.0f ? (screen.x - viewport.x) / viewport.z * 2.0f - 1.0f : 0.0f,
                        viewport.w > 0.0f ? (screen.y - viewport.y) / viewport.w * 2.0f - 1.0f : 0.0f};
    const glm::vec2 half = HalfExtentAt(screen.z, Aspect(screenSize));
    const glm::vec4 eye{ndc * half, -screen.z, 1.0f};
    return glm::vec3(glm::inverse(view) * eye);
}

Ray CameraProjection::ScreenPointToRay(glm::vec2 screen, const glm::mat4& view, glm::vec2 screenSize) const {
    const glm::vec3 nearPoint = ScreenToWorld({screen, nearClip}, view, screenSize);
    // Keeping the second point at least 1 beyond the near plane gives normalize a forward vector
    // of nonzero length even if farClip is not larger than nearClip.
    const glm::vec3 farPoint = ScreenToWorld({screen, std::max(farClip, nearClip + 1.0f)}, view, screenSize);
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

} // namespace engine
