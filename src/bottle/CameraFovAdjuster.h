#pragma once
// CameraFovAdjuster: sets the vertical field of view from the screen's aspect so that the reference portrait
// screen's horizontal view is kept, never below minFov.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace bottle {

class CameraFovAdjuster : public engine::Component {
public:
    engine::Ref<engine::Camera> thisCamera;
    float defaultFov = 60.0f;
    float minFov = 60.0f;
    int defaultWidth = 1080;
    int defaultHeight = 1920;
    /// The reference screen's horizontal field of view, in radians; computed on the first frame.
    float hFovRads = 0.0f;

    /// The vertical field of view in degrees for a screen of that size.
    float FovFor(glm::ivec2 screen);

    void Start() override;
};

} // namespace bottle
