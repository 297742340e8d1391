#pragma once
// UVNoise: a flickering, slowly scrolling texture (a television's snow, water). While enabled, one step at
// once and then one every frameDelay seconds: the scroll advances by smoothScroll × the frame time (wrapping
// at 1) and the renderer's texture offset becomes uvRand × r + the scroll, r drawn anew in [0, 1].
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class MeshRenderer;
}

namespace bottle {

class UVNoise : public engine::Component {
public:
    glm::vec2 uvRand{0.0f, 1.0f};
    /// Seconds between steps.
    float frameDelay = 0.32f;
    glm::vec2 smoothScroll{0.5f, 0.0f};
    /// Taken from the object when not set.
    engine::Ref<engine::MeshRenderer> renderModel;
    float smX = 0.0f;
    float smY = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    /// One step of the noise.
    void Step();

private:
    engine::Coroutine Loop();
    engine::CoroutineHandle loop_;
};

} // namespace bottle
