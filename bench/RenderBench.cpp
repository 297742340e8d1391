// Renderer frame cost through the components and the Renderer. Two measurements per scenario:
//   <scenario>/Build           the renderer's own CPU work: culling, sorting, batching, vertex building
//   <scenario>/BuildAndSubmit  Build plus buffer uploads and draw calls. On Mesa's llvmpipe (Xvfb) the
//                              driver runs vertex processing and binning on this thread, so this figure
//                              includes GPU work done in software; the GPU is drained outside the timing.
// Scenarios:
//   SpriteAndTextFrame  2,000 sprites of mixed shapes + 200 cached world text labels, one camera
//   LitBoxFrame         500 lit boxes (MeshRenderer), one perspective camera
// Counters: drawCalls, triangles and textureBinds of the frame.
// Targets: Build ≤ 1 ms for each scenario; ≤ 4 draw calls for the sprite frame.
// Needs a display (Xvfb) or SDL's offscreen EGL driver.
#include "BenchEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Window.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr int TARGET_WIDTH = 540;
constexpr int TARGET_HEIGHT = 960;

/// A hidden window, the renderer's device and an offscreen target of the game's default size.
struct GlBench {
    std::unique_ptr<Window> window;
    std::unique_ptr<Framebuffer> target;
    std::string error;

    GlBench() {
        WindowDef def;
        def.hidden = true;
        def.vsync = false;
        window = Window::Create(def, &error);
        if (window && Renderer::Initialise(*window, &error)) {
            target = Framebuffer::Create(TARGET_WIDTH, TARGET_HEIGHT, &error);
        }
    }
    ~GlBench() {
        Engine::Reset();
        target.reset();
        Renderer::Shutdown();
    }
    bool ok() const { return target != nullptr; }
};

/// A fresh engine with an empty scene for the scenario's objects.
void LoadEmptyScene() {
    bench::BenchEngine::Restart();
    SceneManager::SetBuildList({SceneEntry{"RenderBench", [](Scene&) {}}});
    SceneManager::LoadSceneNow(0);
}

/// An empty scene to fill, or false (the case skipped with the reason) when there is no GL context.
bool StartScene(benchmark::State& state, const GlBench& gl) {
    if (!gl.ok()) {
        state.SkipWithError(("no GL context: " + gl.error).c_str());
        return false;
    }
    LoadEmptyScene();
    return true;
}

enum class EMeasure { Build, BuildAndSubmit };

void RunFrames(benchmark::State& state, GlBench& gl, EMeasure measure) {
    gl.target->Bind();
    Renderer::DrawTo({TARGET_WIDTH, TARGET_HEIGHT}); // warm: glyphs rasterised, buffers sized
    glFinish();
    if (measure == EMeasure::Build) {
        for (auto _ : state) {
            Renderer::BuildFrame();
            benchmark::DoNotOptimize(Renderer::LastSpriteBatch().vertices().data());
        }
    } else {
        for (auto _ : state) {
            Renderer::DrawTo({TARGET_WIDTH, TARGET_HEIGHT});
            state.PauseTiming();
            glFinish();
            state.ResumeTiming();
        }
    }
    // The counters of one steady frame (the warm-up frame also created the textures).
    Renderer::DrawTo({TARGET_WIDTH, TARGET_HEIGHT});
    glFinish();
    const FrameStats stats = Renderer::LastFrameStats();
    state.counters["drawCalls"] = static_cast<double>(stats.drawCalls);
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["textureBinds"] = static_cast<double>(stats.textureBinds);
}

void SpriteAndTextFrame(benchmark::State& state, EMeasure measure) {
    GlBench gl;
    if (!StartScene(state, gl)) {
        return;
    }
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->lens.projection = EProjection::Orthographic;
    camera->lens.orthographicSize = 10.0f;
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    const ESpriteShape shapes[] = {ESpriteShape::RoundedRect, ESpriteShape::Circle, ESpriteShape::Ring,
                                   ESpriteShape::Rect};
    for (int i = 0; i < 2000; ++i) {
        auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
        sprite->shape = shapes[i % 4];
        sprite->radius = 0.1f;
        sprite->size = {0.4f, 0.4f};
        sprite->colour = {static_cast<float>(i % 7) / 7.0f, 0.5f, 1.0f, 1.0f};
        sprite->sortingOrder = i % 3;
        sprite->transform().SetPosition(
            {static_cast<float>(i % 50) * 0.22f - 5.5f, static_cast<float>(i / 50) * 0.45f - 9.0f, 0.0f});
    }
    for (int i = 0; i < 200; ++i) {
        auto* label = GameObject::Create("label")->AddComponent<TextRenderer>();
        label->text = fmt::format("得分 {}", i * 37);
        label->style.pixelSize = 24;
        label->lineHeight = 0.3f;
        label->sortingOrder = 10; // labels above the sprites
        label->transform().SetPosition(
            {static_cast<float>(i % 10) * 1.1f - 5.0f, static_cast<float>(i / 10) * 0.9f - 9.0f, 0.0f});
    }
    RunFrames(state, gl, measure);
}
BENCHMARK_CAPTURE(SpriteAndTextFrame, Build, EMeasure::Build)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpriteAndTextFrame, BuildAndSubmit, EMeasure::BuildAndSubmit)
    ->Unit(benchmark::kMicrosecond);

void LitBoxFrame(benchmark::State& state, EMeasure measure) {
    GlBench gl;
    if (!StartScene(state, gl)) {
        return;
    }
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->transform().SetPosition({0.0f, 5.0f, -30.0f});
    camera->transform().SetEulerAngles({10.0f, 0.0f, 0.0f});
    GameObject::Create("sun")->AddComponent<Light>()->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto box = MeshFactory::Box();
    for (int i = 0; i < 500; ++i) {
        auto* renderer = GameObject::Create("box")->AddComponent<MeshRenderer>(box, Material{});
        renderer->material.colour = {static_cast<float>(i % 5) / 5.0f, 0.6f, 0.3f, 1.0f};
        renderer->transform().SetPosition(
            {static_cast<float>(i % 25) - 12.0f, static_cast<float>(i / 25) - 10.0f, 0.0f});
        renderer->transform().SetEulerAngles({0.0f, static_cast<float>(i * 7 % 360), 0.0f});
    }
    RunFrames(state, gl, measure);
}
BENCHMARK_CAPTURE(LitBoxFrame, Build, EMeasure::Build)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LitBoxFrame, BuildAndSubmit, EMeasure::BuildAndSubmit)->Unit(benchmark::kMicrosecond);

} // namespace
