// The block puzzle's costs on the CPU (headless: layout, rules, UI draw lists are built but not drawn):
//   Puzz_SceneLoad           build the scene "puzz" with its main window, and run its first frame
//   Puzz_GameFrame/0         one frame of a classic game with an empty board and a full tray, idle
//   Puzz_GameFrame/1         the same with 48 of 64 cells filled and a shape dragged across the board, the
//                            placement preview worked out again on every move (the heaviest steady play)
//   Puzz_SaveGame/0          the saved game written after a move: board and tray into the XML template,
//                            into a store in memory (the cost of building the record alone)
//   Puzz_SaveGame/1          the same into a store file in a temp folder as a move saves it: safe from a
//                            killed process when it returns (no sync): the cost every move pays
//                            (target 0.5 ms)
//   Puzz_SaveGame/2          the same synced to the disk, as leaving the game saves it (for comparison)
// Target: a game frame well inside a 60 Hz frame on a cheap phone (at most 1 ms here).
#include "BenchEngine.h"

#include "blockpuzzle/Block.h"
#include "blockpuzzle/BlockShapeSpawner.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/GameProgressManager.h"
#include "blockpuzzle/InGameHelp.h"
#include "blockpuzzle/PuzzResets.h"
#include "blockpuzzle/PuzzScene.h"
#include "blockpuzzle/ShapeInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

namespace {

constexpr float DT = 1.0f / 60.0f;

void Frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::PlayerLoop::RunFrame(DT);
    }
}

/// A fresh engine (the puzzle's statics at their start values too) with the puzzle as the only scene, help
/// marked as seen, the main window up.
void BootPuzzle() {
    blockpuzzle::PuzzResets::Register();
    bench::BenchEngine::Restart();
    engine::PlayerPrefs::SetInt("isBasicHelpShown", 1);
    engine::SceneManager::SetBuildList({{blockpuzzle::PuzzScene::NAME, blockpuzzle::PuzzScene::Build}});
    engine::SceneManager::LoadSceneNow(0);
    Frames(1);
}

void Press(const char* name) {
    if (engine::GameObject* object = engine::GameObject::Find(name)) {
        object->GetComponent<engine::Button>()->Press();
    }
    Frames(20); // past the input lock
}

/// A classic game under way; with `crowded`, 48 cells filled (every row but two, every column but two).
void StartGame(bool crowded) {
    BootPuzzle();
    Press("btn-play");
    Press("btn-classic");
    Frames(60);
    blockpuzzle::GamePlay* play = blockpuzzle::GamePlay::Current();
    if (crowded && play != nullptr) {
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                if (r != 3 && r != 6 && c != 2 && c != 5) {
                    play->FindBlock(r, c)->ConvertToFilledBlock(0);
                }
            }
        }
    }
}

glm::vec2 Centre(const engine::Transform& t) {
    return glm::vec2(static_cast<const engine::RectTransform&>(t).WorldCenter());
}

void BM_Puzz_SceneLoad(benchmark::State& state) {
    BootPuzzle();
    for (auto _ : state) {
        engine::SceneManager::LoadSceneNow(0);
        Frames(1);
    }
}

void BM_Puzz_GameFrame(benchmark::State& state) {
    const bool dragging = state.range(0) != 0;
    StartGame(dragging);
    const blockpuzzle::BlockShapeSpawner* spawner = blockpuzzle::BlockShapeSpawner::Current();
    const blockpuzzle::GamePlay* play = blockpuzzle::GamePlay::Current();
    if (spawner == nullptr || play == nullptr || spawner->TrayShapes().empty()) {
        state.SkipWithError("no game started");
        return;
    }
    const glm::vec2 from = Centre(spawner->TrayShapes().front()->transform());
    const glm::vec2 board = Centre(play->FindBlock(4, 4)->transform());
    if (dragging) {
        engine::Input::InjectPointerDown(from);
        Frames(1);
    }
    long frame = 0;
    for (auto _ : state) {
        if (dragging) {
            // Round and round over the board: the reference block crosses a new cell every few frames.
            const float a = static_cast<float>(frame++) * 0.05f;
            engine::Input::InjectPointerMove(board + 300.0f * glm::vec2(std::cos(a), std::sin(a)));
        }
        engine::PlayerLoop::RunFrame(DT);
    }
}

void BM_Puzz_SaveGame(benchmark::State& state) {
    StartGame(true);
    const blockpuzzle::GamePlay* play = blockpuzzle::GamePlay::Current();
    auto* progress =
        play != nullptr ? play->gameObject().GetComponent<blockpuzzle::GameProgressManager>() : nullptr;
    if (progress == nullptr) {
        state.SkipWithError("no game started");
        return;
    }
    const bool onFile = state.range(0) >= 1;
    const auto durability =
        state.range(0) == 2 ? engine::EDurability::PowerLoss : engine::EDurability::ProcessCrash;
    const auto file = std::filesystem::temp_directory_path() / fmt::format("minibox-puzz-bench-{}", getpid());
    std::filesystem::remove_all(file);
    if (onFile && !engine::PlayerPrefs::Open(file / "prefs.sqlite3")) {
        state.SkipWithError("no store file");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(progress->SaveGame(durability));
    }
    engine::PlayerPrefs::OpenInMemory();
    std::filesystem::remove_all(file);
}

} // namespace

BENCHMARK(BM_Puzz_SceneLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Puzz_GameFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Puzz_SaveGame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
