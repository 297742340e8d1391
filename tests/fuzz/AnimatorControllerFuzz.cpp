// Fuzz target for the animator controller reader (the JSON of assets/anim): any text either gives a
// controller whose indices all point inside it, or nullptr with a reason. A controller that reads is
// played on a small object tree (a child named in a track's path exists) with every parameter set, so
// clip sampling, transitions and the bound properties see any numbers. Never a crash or a sanitizer report.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "AnimatorControllerFuzz: %s\n", what);
    std::abort();
}

bool Init() {
    engine::Log::SetStderrEnabled(false);
    engine::Engine::Start(engine::DefaultEngineDef());
    engine::SceneManager::SetBuildList({{"Fuzz", [](engine::Scene&) {}}});
    return true;
}

void CheckIndices(const engine::AnimatorController& controller) {
    const auto states = static_cast<int>(controller.states().size());
    const auto parameters = static_cast<int>(controller.parameters().size());
    if (states == 0 || controller.entryState() < 0 || controller.entryState() >= states) {
        Fail("the entry state lies outside the states");
    }
    for (const auto& transition : controller.transitions()) {
        if (transition.from < -1 || transition.from >= states || transition.to < 0 ||
            transition.to >= states) {
            Fail("a transition names a state outside the states");
        }
        for (const auto& condition : transition.conditions) {
            if (condition.parameter < 0 || condition.parameter >= parameters) {
                Fail("a condition names a parameter outside the parameters");
            }
        }
    }
    for (const auto& state : controller.states()) {
        for (const auto& track : state.clip.tracks) {
            if (track.keys.empty()) {
                Fail("a track without keys");
            }
        }
    }
}

/// Makes the chain of children a track path names below root, so the track binds to a real object.
void MakePath(engine::GameObject& root, std::string_view path) {
    engine::Transform* parent = &root.transform();
    for (int depth = 0; depth < 8 && !path.empty(); ++depth) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        engine::Transform* child = parent->Find(name);
        parent =
            child != nullptr ? child : &engine::GameObject::Create(std::string(name), parent)->transform();
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
}

/// Plays the controller on an object with the children its tracks name, for a few frames of each kind.
void Play(const std::shared_ptr<const engine::AnimatorController>& controller) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    for (const auto& state : controller->states()) {
        for (const auto& track : state.clip.tracks) {
            MakePath(*root, track.path);
        }
    }
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(controller);
    int value = 0;
    for (const auto& parameter : controller->parameters()) {
        animator->SetTrigger(parameter.name);
        animator->SetInteger(parameter.name, ++value);
        animator->SetBool(parameter.name, value % 2 == 0);
    }
    for (float dt : {0.0f, 1.0f / 60.0f, 0.5f, 1e30f, 1.0f / 60.0f}) {
        animator->Update(dt);
    }
    for (const auto& state : controller->states()) {
        animator->Play(state.name);
        animator->Update(1.0f / 60.0f);
    }
    engine::Destroy(root);
    engine::PlayerLoop::RunFrame(0.0f); // frees the destroyed objects
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Init();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto controller = engine::AnimatorController::Parse(text, "fuzz.json", &error);
    if (!controller) {
        if (error.empty()) {
            Fail("a refusal without a reason");
        }
        return 0;
    }
    CheckIndices(*controller);
    engine::SceneManager::LoadSceneNow(0);
    Play(controller);
    engine::Engine::Quit(); // nothing outlives the statics it uses when the fuzzer exits
    return 0;
}
