#pragma once
// A hidden window with a GL context, a RenderDevice and an offscreen framebuffer, shared by the tests of
// one suite; each test runs on an engine set up by Engine::Start and put back by Engine::Stop. GL tests
// call GL_TEST_OR_SKIP() first: without a display (no Xvfb, SDL's dummy driver) they are skipped with the
// reason instead of failing.
#include "engine/render/Framebuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Window.h"
#include "engine/runtime/Engine.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <memory>
#include <string>

namespace engine::test {

class GlTestContext : public ::testing::Test {
public:
    static constexpr int SIZE = 64;

    static void SetUpTestSuite() {
        WindowDef def;
        def.width = SIZE;
        def.height = SIZE;
        def.hidden = true;
        def.vsync = false;
        window_ = Window::Create(def, &skipReason_);
        if (window_) {
            device_ = RenderDevice::Create(&skipReason_);
        }
        if (device_) {
            target_ = Framebuffer::Create(SIZE, SIZE, &skipReason_);
        }
    }

    static void TearDownTestSuite() {
        target_.reset();
        device_.reset();
        window_.reset();
    }

protected:
    void SetUp() override { Engine::Start(DefaultEngineDef()); }
    void TearDown() override { Engine::Stop(); }

    /// Binds the offscreen target and clears it to the colour.
    void Clear(glm::vec4 colour) {
        target_->Bind();
        glClearColor(colour.r, colour.g, colour.b, colour.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        RenderStats::Reset();
    }
    Bitmap Read() { return target_->Read(); }

    static bool Available() { return device_ != nullptr && target_ != nullptr; }
    static const std::string& SkipReason() { return skipReason_; }

    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<RenderDevice> device_;
    static inline std::unique_ptr<Framebuffer> target_;
    static inline std::string skipReason_;
};

#define GL_TEST_OR_SKIP()                                                                                    \
    do {                                                                                                     \
        if (!Available()) {                                                                                  \
            GTEST_SKIP() << "no OpenGL display to render into (" << SkipReason()                             \
                         << "); run under Xvfb or set DISPLAY";                                              \
        }                                                                                                    \
    } while (false)

} // namespace engine::test
