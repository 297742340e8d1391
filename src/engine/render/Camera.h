#pragma once
// Camera: draws the objects of its culling layers from its transform (looking along its +z) into its
// viewport of the screen. Enabled cameras draw in order of depth, lower first. Screen points are pixels
// from the bottom-left corner of the screen; their z is the distance in front of the camera.
#include "engine/core/Component.h"
#include "engine/render/CameraProjection.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

enum class ECameraClear {
    SolidColour, ///< colour and depth are cleared to backgroundColour before drawing
    DepthOnly,   ///< what earlier cameras drew stays; depth is cleared
    Nothing,     ///< neither is cleared
};

class Camera : public Component {
public:
    /// The lens: projection kind, field of view or orthographic size, clip planes and viewport.
    CameraProjection lens;
    /// What is cleared before this camera draws.
    ECameraClear clearFlags = ECameraClear::SolidColour;
    /// The colour a SolidColour clear fills the viewport with.
    glm::vec4 backgroundColour{0.19f, 0.30f, 0.47f, 1.0f};
    /// Drawing order among cameras: lower depth draws first.
    float depth = 0.0f;
    /// Bit n set: objects on layer n are drawn.
    std::uint32_t cullingMask = 0xffffffffu;

    /// The enabled camera on an object tagged "MainCamera" (the lowest depth if several); if none is
    /// tagged, the enabled camera of lowest depth; nullptr without cameras.
    static Camera* main();

    /// Registers with the renderer; from now on it draws and Camera::main may return it.
    void OnEnable() override;
    /// Unregisters from the renderer.
    void OnDisable() override;

    /// True for an orthographic lens.
    bool orthographic() const { return lens.projection == EProjection::Orthographic; }
    /// Half the visible height in world units (orthographic lens).
    float orthographicSize() const { return lens.orthographicSize; }
    /// Sets half the visible height in world units.
    void SetOrthographicSize(float size) { lens.orthographicSize = size; }

    /// World → eye matrix from the transform's position and rotation (scale is ignored).
    glm::mat4 ViewMatrix() const;
    /// Eye → clip matrix for the camera's viewport on the current screen.
    glm::mat4 ProjectionMatrix() const;
    /// The world point at distance screen.z in front of the camera, shown at pixel (screen.x, screen.y).
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    /// The pixel (and distance along forward, as z) where the world point appears.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    /// The ray from the near plane through the pixel.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    /// True when objects on the layer are drawn by this camera.
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
};

} // namespace engine
