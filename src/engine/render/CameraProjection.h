#pragma once
// CameraProjection: a camera's lens and the conversions between screen and world, as plain math (no GL,
// no scene objects), so the games' pointer-to-world conversions work headless.
//
// Conventions: a camera looks along its local +z with +y up and +x to the right of the screen (the world
// is shown left-handed). Screen points are pixels with the origin at the bottom-left corner of the screen
// and y up; a screen point's z is the distance in front of the camera along its forward axis.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

enum class EProjection { Perspective, Orthographic };

/// A half-line from origin along a unit direction.
struct Ray {
    /// Where the ray starts (on the near plane for camera rays).
    glm::vec3 origin{0.0f};
    /// Unit direction of the ray.
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

struct CameraProjection {
    /// Perspective (3D scenes) or orthographic (2D games).
    EProjection projection = EProjection::Perspective;
    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    /// Half the visible height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// Distance of the near clip plane in front of the camera.
    float nearClip = 0.3f;
    /// Distance of the far clip plane.
    float farClip = 1000.0f;
    /// The part of the screen drawn into: x, y, width, height as fractions, from the bottom left.
    glm::vec4 viewportRect{0.0f, 0.0f, 1.0f, 1.0f};

    /// World → eye matrix for a camera at the pose, in GL's eye space (looking down −z).
    static glm::mat4 ViewMatrix(glm::vec3 position, glm::quat rotation);
    /// Eye → clip matrix for the aspect ratio (width / height of the viewport).
    glm::mat4 ProjectionMatrix(float aspect) const;
    /// The viewport in pixels (x, y, width, height) on a screen of the size.
    glm::vec4 PixelViewport(glm::vec2 screenSize) const;
    /// Width / height of the viewport on the screen (1 for an empty screen).
    float Aspect(glm::vec2 screenSize) const;

    /// The screen point (pixels, z = distance along forward) of a world point, for a camera whose
    /// world → eye matrix is `view`.
    glm::vec3 WorldToScreen(glm::vec3 world, const glm::mat4& view, glm::vec2 screenSize) const;
    /// The world point at distance screen.z in front of the camera that shows at pixel (x, y).
    glm::vec3 ScreenToWorld(glm::vec3 screen, const glm::mat4& view, glm::vec2 screenSize) const;
    /// The ray from the near plane through the pixel, in world space.
    Ray ScreenPointToRay(glm::vec2 screen, const glm::mat4& view, glm::vec2 screenSize) const;

private:
    /// Half extents of the view at the distance, in eye units (width, height).
    glm::vec2 HalfExtentAt(float distance, float aspect) const;
};

} // namespace engine
