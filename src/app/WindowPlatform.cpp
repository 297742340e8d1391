/*
 * Runs the game in an SDL window. Start opens the render context, then attaches the debug console
 * and starts audio. BeginFrame drains the event queue and may request the screenshot, FrameDelta
 * gives the time step, and EndFrame presents the picture and looks for the screenshot's result.
 * That result sets done_, which makes the next BeginFrame return false.
 */
#include "app/WindowPlatform.h"

#include "app/Runner.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugConsole.h"
#include "engine/input/SdlInputPump.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdio>

namespace app {

WindowPlatform::WindowPlatform(const RunOptions& run) : run_(run) {}
WindowPlatform::~WindowPlatform() = default;

bool WindowPlatform::Start(std::string& error) {
    engine::WindowDef def;
    def.width = run_.render.windowSize.x;
    def.height = run_.render.windowSize.y;
    context_ = engine::RenderContext::Open(def, &error);
    if (!context_) {
        return false;
    }
    std::string consoleError;
    if (!engine::DebugConsole::Attach(context_->window(), &consoleError)) {
        engine::Log::Warning(consoleError); // the game runs on without it
    }
    engine::Audio::Init(false);
    // The first measured frame counts from here, not from zero.
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

void WindowPlatform::HandleLifecycle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        engine::Application::SetPaused(true);
        break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        engine::Application::SetPaused(false);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            engine::Application::SetPaused(true);
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
            engine::Application::SetPaused(false);
        }
        break;
    default:
        break;
    }
}

bool WindowPlatform::BeginFrame() {
    if (done_) {
        return false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        HandleLifecycle(event);
        // The console has first refusal: an event it takes reaches neither the context nor the
        // game's input.
        if (engine::DebugConsole::HandleEvent(event) || context_->HandleEvent(event)) {
            continue;
        }
        int width = 0;
        int height = 0;
        // The input gets both sizes because they can differ on a high-density display, say 540 by
        // 960 window units against 1080 by 1920 pixels.
        SDL_GetWindowSize(context_->window().handle(), &width, &height);
        engine::SdlInputPump::Handle(event, glm::vec2(width, height),
                                     glm::vec2(context_->window().DrawableSize()));
    }
    // The path is tested first because FrameDelta then returns the fixed step; without a path the
    // call would restart the clock and shorten the next measured delta. With a step of 0.5 and a
    // target of 1.0, the request is made once time reads 0.5; the 1e-9 absorbs rounding.
    if (run_.render.screenshotPath && !screenshotRequested_ &&
        engine::Time::time() + FrameDelta() + 1e-9 >= run_.render.screenshotAt) {
        engine::Renderer::RequestScreenshot(*run_.render.screenshotPath);
        screenshotRequested_ = true;
    }
    return true;
}

float WindowPlatform::FrameDelta() {
    if (run_.render.screenshotPath) {
        return static_cast<float>(run_.fixedDt); // a screenshot at a game time must be reproducible
    }
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    // Each call restarts the measurement, so the next gives the time since this one: 16,000 ticks
    // at 1,000,000 a second are 0.016 s.
    lastCounter_ = now;
    return static_cast<float>(seconds);
}

void WindowPlatform::EndFrame() {
    context_->Present();
    if (screenshotRequested_) {
        // No value means the result is still pending; an empty string is success, and other text
        // is an error that makes the exit status 1.
        if (auto result = engine::Renderer::ScreenshotResult()) {
            if (!result->empty()) {
                std::fprintf(stderr, "minibox: --screenshot: %s\n", result->c_str());
                exitStatus_ = 1;
            }
            done_ = true;
        }
    }
    if (run_.render.stats) {
        ReportStats();
    }
}

void WindowPlatform::ReportStats() {
    const double now = engine::Time::unscaledTime();
    // At most one line per second of unscaled time: after one at 1.2 the next waits until 2.2.
    if (now - statsSince_ < 1.0) {
        return;
    }
    statsSince_ = now;
    const auto& stats = engine::Renderer::LastFrameStats();
    std::printf("%s\n",
                fmt::format("stats: frame {} draw calls {} triangles {} texture binds {}",
                            engine::Time::frameCount(), stats.drawCalls, stats.triangles, stats.textureBinds)
                    .c_str());
    std::fflush(stdout);
}

void WindowPlatform::Stop() {
    engine::Audio::Shutdown();
    // Detached while the window it was attached to still exists.
    engine::DebugConsole::Detach();
    context_.reset();
}

glm::vec2 WindowPlatform::ScreenSize() const {
    return context_ ? glm::vec2(context_->window().DrawableSize()) : glm::vec2(540, 960);
}

void WindowPlatform::Register() {
    Runner::SetWindowPlatformFactory(
        [](const RunOptions& run) { return std::make_unique<WindowPlatform>(run); });
}

} // namespace app
