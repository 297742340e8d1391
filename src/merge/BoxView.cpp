/*
 * Sets the camera's half height so the design area fits the screen's aspect, then moves the
 * anchored object along with the top edge.
 */
#include "merge/BoxView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace merge {

void BoxView::Fit() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (camera == nullptr) {
        return;
    }
    const float aspect = camera->lens.Aspect(glm::vec2(engine::Renderer::ScreenSize()));
    // With the 7 by 12.6 default, aspect 0.5 gives max(6.3, 7) = 7 and aspect 0.6 gives max(6.3,
    // 5.83) = 6.3.
    const float halfHeight = std::max(designSize.y * 0.5f, designSize.x * 0.5f / aspect);
    camera->SetOrthographicSize(halfHeight);
    if (engine::Transform* anchored = topAnchored.Get()) {
        glm::vec3 p = anchored->position();
        p.y = transform().position().y + halfHeight - topOffset;
        anchored->SetPosition(p);
    }
}

} // namespace merge
