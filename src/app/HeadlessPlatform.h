#pragma once
// HeadlessPlatform: no window and no GPU. Every frame lasts the fixed dt, so a run is reproducible. The
// screen is the reference screen, and the null renderer is told so, so that scripts, the UI and the
// cameras agree on where a pixel is; the renderer's previous headless size comes back in Stop.
#include "app/Platform.h"

#include <glm/vec2.hpp>

namespace app {

class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(double fixedDt) : fixedDt_(static_cast<float>(fixedDt)) {}

    bool Start(std::string& error) override;
    bool BeginFrame() override { return true; }
    float FrameDelta() override { return fixedDt_; }
    void Stop() override;
    glm::vec2 ScreenSize() const override;

private:
    float fixedDt_;
    glm::ivec2 previousRendererSize_{0};
};

} // namespace app
