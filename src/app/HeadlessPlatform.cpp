#include "app/HeadlessPlatform.h"

#include "app/ReferenceScreen.h"
#include "engine/render/Renderer.h"

#include <cstdlib>

namespace app {

bool HeadlessPlatform::Start(std::string& /*error*/) {
    // Code that opens SDL in a headless run (audio, fonts) gets its dummy drivers, never a device; an
    // explicit setting in the environment wins.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    previousRendererSize_ = engine::Renderer::ScreenSize();
    engine::Renderer::SetHeadlessScreenSize(glm::ivec2(ScreenSize()));
    return true;
}

void HeadlessPlatform::Stop() {
    engine::Renderer::SetHeadlessScreenSize(previousRendererSize_);
}

glm::vec2 HeadlessPlatform::ScreenSize() const {
    return {ReferenceScreen::WIDTH, ReferenceScreen::HEIGHT};
}

} // namespace app
