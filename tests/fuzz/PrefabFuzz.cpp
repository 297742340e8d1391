// Fuzzes the prefab loader: any text is read, and whatever reads cleanly is instantiated, written back and
// destroyed. None of it may crash, trip a sanitizer or leak. The engine's components are registered beside
// the probe components, so every field codec is reached.
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Prefab.h"
#include "engine/runtime/EngineComponents.h"
#include "support/PrefabTestComponents.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
bool Init() {
    engine::Log::SetStderrEnabled(false);
    engine::Layers::Reset();
    engine::RegisterEngineComponents();
    prefab_test::RegisterTestComponents();
    engine::SceneManager::SetBuildList({{"Fuzz", [](engine::Scene&) {}}});
    engine::SceneManager::LoadSceneNow(0);
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Init();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Prefab::ReadResult read = engine::Prefab::Read(text, "fuzz.json");
    if (read.prefab) {
        std::string error;
        if (engine::GameObject* root = read.prefab->Instantiate(nullptr, error)) {
            (void)engine::Prefab::WriteText(*root);
            engine::Destroy(root);
        }
        engine::PlayerLoop::RunFrame(0.02f); // frees the destroyed objects
    }
    return 0;
}
