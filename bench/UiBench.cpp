// The UI's cost per frame, against what changed rather than how big the scene is (headless, CPU only):
//   UI_PointerRaycast/0     the raycast of one pointer move (EventSystem::Raycast) over a screen of 4
//                           windows of 20 image items with labels, at the bare band above them: every
//                           graphic is tried and none is hit (the dearest raycast)
//   UI_PointerRaycast/1000  the same with 1,000 extra plain objects (no components) inside the canvas
//   UI_IdleLayout/0         a frame with no UI change: UISystem::UpdateLayouts over 4 overlay canvases,
//                           each with a row and a grid layout group and 300 plain objects
//   UI_IdleLayout/1         the same with camera canvases (each refit follows its camera)
// Counters: us_per_raycast; us_per_canvas (layout time of one canvas in one idle frame).
// Targets: UI_PointerRaycast/1000 at most 1.1 × UI_PointerRaycast/0; us_per_canvas under 1 µs.
// The block puzzle's dragging frame with the same raycast is Puzz_GameFrame/1 (PuzzBench.cpp).
#include "BenchEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using namespace engine;

constexpr float DT = 1.0f / 60.0f;
constexpr int WINDOWS = 4;
constexpr int ITEMS_PER_WINDOW = 20; // each an image with a label
constexpr int LAYOUT_CANVASES = 4;
constexpr int PLAIN_PER_LAYOUT_CANVAS = 300;

RectTransform& Rect(GameObject& object) {
    return static_cast<RectTransform&>(object.transform());
}

GameObject* Box(const std::string& name, Transform& parent, glm::vec2 centre, glm::vec2 size) {
    auto* object = GameObject::Create<RectTransform>(name, &parent);
    Rect(*object).SetSizeDelta(size);
    Rect(*object).SetAnchoredPosition(centre);
    return object;
}

/// `count` plain objects (no components) in a few nested containers under parent.
void AddPlainObjects(Transform& parent, int count) {
    Transform* container = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 50 == 0) {
            container = &Box("Plain" + std::to_string(i / 50), parent, {0, 0}, {10, 10})->transform();
        }
        Box("p", *container, {0, 0}, {1, 1});
    }
}

/// A fresh engine (the reference screen, 1080 × 1920) with an empty scene, a main camera and what build
/// makes.
void Boot(const std::function<void()>& build) {
    bench::BenchEngine::Restart();
    SceneManager::SetBuildList({{"ui", [build](Scene&) {
                                     auto* camera = GameObject::Create("Main Camera");
                                     camera->SetTag("MainCamera");
                                     camera->AddComponent<Camera>();
                                     build();
                                 }}});
    SceneManager::LoadSceneNow(0);
    PlayerLoop::RunFrame(DT);
}

/// Windows stacked over the screen's centre (1,400 of its 1,920 units high), each a panel of image items
/// with labels.
void BuildWindows(int plainObjects) {
    auto* canvasObject = GameObject::Create<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    for (int w = 0; w < WINDOWS; ++w) {
        auto* window = Box("Window" + std::to_string(w), canvasObject->transform(), {0, 0}, {900, 1400});
        window->AddComponent<Image>();
        for (int i = 0; i < ITEMS_PER_WINDOW; ++i) {
            const glm::vec2 at{-300.0f + 200.0f * static_cast<float>(i % 4), 600.0f - 120.0f * (i / 4)};
            auto* item = Box("Item", window->transform(), at, {180, 100});
            item->AddComponent<Image>();
            Box("Label", item->transform(), {0, 0}, {180, 100})->AddComponent<Text>()->SetText("item");
        }
    }
    AddPlainObjects(canvasObject->transform(), plainObjects);
}

void BM_UI_PointerRaycast(benchmark::State& state) {
    const int plain = static_cast<int>(state.range(0));
    Boot([plain] { BuildWindows(plain); });
    // Screen pixels in the band above the windows.
    const glm::vec2 points[] = {{540, 1800}, {560, 1820}, {520, 1780}};
    std::size_t n = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventSystem::Raycast(points[n++ % std::size(points)]));
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    state.counters["us_per_raycast"] = spent.count() / static_cast<double>(state.iterations());
    Engine::Reset();
}

/// Canvases with layout groups that have settled: nothing in them changes from frame to frame.
void BuildLayoutCanvases(bool cameraMode) {
    for (int c = 0; c < LAYOUT_CANVASES; ++c) {
        auto* canvasObject = GameObject::Create<RectTransform>("Canvas" + std::to_string(c));
        auto* canvas = canvasObject->AddComponent<Canvas>();
        canvas->sortingOrder = c;
        if (cameraMode) {
            canvas->renderMode = ECanvasRenderMode::ScreenSpaceCamera;
        }
        auto* row = Box("Row", canvasObject->transform(), {0, 800}, {1000, 120});
        row->AddComponent<HorizontalLayoutGroup>()->spacing = 10;
        auto* grid = Box("Grid", canvasObject->transform(), {0, 0}, {1000, 1000});
        grid->AddComponent<GridLayoutGroup>()->cellSize = {180, 180};
        for (int i = 0; i < 6; ++i) {
            Box("Tab", row->transform(), {0, 0}, {150, 100})->AddComponent<Image>();
        }
        for (int i = 0; i < 16; ++i) {
            Box("Cell", grid->transform(), {0, 0}, {1, 1})->AddComponent<Image>();
        }
        AddPlainObjects(canvasObject->transform(), PLAIN_PER_LAYOUT_CANVAS);
    }
}

void BM_UI_IdleLayout(benchmark::State& state) {
    const bool cameraMode = state.range(0) != 0;
    Boot([cameraMode] { BuildLayoutCanvases(cameraMode); });
    for (int i = 0; i < 3; ++i) {
        PlayerLoop::RunFrame(DT); // let every group settle
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        UISystem::UpdateLayouts();
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    state.counters["us_per_canvas"] =
        spent.count() / static_cast<double>(state.iterations()) / static_cast<double>(LAYOUT_CANVASES);
    Engine::Reset();
}

} // namespace

BENCHMARK(BM_UI_PointerRaycast)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UI_IdleLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
