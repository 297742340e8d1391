/*
 * Sizes an orthographic camera from the screen's aspect ratio.
 */
#include "demo/OrthoFit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace demo {

void OrthoFit::Fit() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (camera == nullptr) {
        return;
    }
    const float aspect = camera->lens.Aspect(glm::vec2(engine::Renderer::ScreenSize()));
    // The size is half the visible height, so the width is divided by the aspect. For 9 × 16 at
    // aspect 0.5, max(8, 4.5 / 0.5) gives 9.
    camera->SetOrthographicSize(std::max(designSize.y * 0.5f, designSize.x * 0.5f / aspect));
}

} // namespace demo
