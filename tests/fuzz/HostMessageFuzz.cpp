// Fuzz target for the messages the host sends the game: an object named by name or slash path, a method
// and a string argument, all chosen by the Java side. Each input loads a scene of the build list (the hub
// or the block puzzle, whose channel entries and reward bridge answer the host), posts a few messages
// built from the input and runs frames, so the object lookup, every receiver and what a receiver does with
// the argument (a label text, a reward) see any string. Never a crash or a sanitizer report.
#include "app/SceneList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/host/ScriptedHost.h"
#include "engine/runtime/Engine.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The scenes whose objects receive host messages, by build index: the hub and the block puzzle.
constexpr std::array<int, 2> SCENES = {0, 2};
// The receivers' methods; a fuzzed method name covers the unknown ones.
constexpr std::array<const char*, 5> METHODS = {"RewardCallBack", "setEmail", "setMoreGame", "setPolicy",
                                                "setZhuxiao"};
constexpr float FRAME = 1.0f / 60.0f;

bool Init() {
    engine::Log::SetStderrEnabled(false);
    auto def = engine::DefaultEngineDef();
    def.host = std::make_unique<engine::ScriptedHost>();
    engine::Engine::Start(std::move(def));
    app::SceneList::Install();
    return true;
}

/// Every live object of the loaded scenes, the persistent one included.
std::vector<engine::GameObject*> LiveObjects() {
    std::vector<engine::GameObject*> out;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object && !object->IsDestroyed()) {
                out.push_back(object.get());
            }
        }
    }
    return out;
}

/// An object name as the host could send it: a live object's name or path, or any text.
std::string PickObjectName(FuzzedDataProvider& input) {
    const auto objects = LiveObjects();
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        if (!objects.empty()) {
            return objects[input.ConsumeIntegralInRange<std::size_t>(0, objects.size() - 1)]->name();
        }
        break;
    case 1:
        if (!objects.empty()) {
            return objects[input.ConsumeIntegralInRange<std::size_t>(0, objects.size() - 1)]->Path();
        }
        break;
    default:
        break;
    }
    return input.ConsumeRandomLengthString(256);
}

std::string PickMethod(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) {
        return METHODS[input.ConsumeIntegralInRange<std::size_t>(0, METHODS.size() - 1)];
    }
    return input.ConsumeRandomLengthString(64);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Init();
    (void)ready;
    FuzzedDataProvider input(data, size);
    engine::SceneManager::LoadSceneNow(
        SCENES[input.ConsumeIntegralInRange<std::size_t>(0, SCENES.size() - 1)]);
    engine::PlayerLoop::RunFrame(FRAME); // Awake and Start: the receivers register and query the host
    const int messages = input.ConsumeIntegralInRange(1, 4);
    for (int i = 0; i < messages && input.remaining_bytes() > 0; ++i) {
        std::string object = PickObjectName(input);
        std::string method = PickMethod(input);
        std::string arg =
            i + 1 == messages ? input.ConsumeRemainingBytesAsString() : input.ConsumeRandomLengthString(4096);
        engine::MessageQueue::Post(std::move(object), std::move(method), std::move(arg));
        engine::PlayerLoop::RunFrame(FRAME);
    }
    engine::PlayerLoop::RunFrame(FRAME);
    // Every scene goes, the persistent one too, so the next input starts from the same state and nothing
    // outlives the statics it uses when the fuzzer exits.
    engine::Engine::Quit();
    return 0;
}
