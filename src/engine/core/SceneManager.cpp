/*
 * Holds the build list, the active scene, the persistent scene and at most one pending load in a
 * single static state. LoadScene only records a valid index; ProcessPendingLoad later passes it to
 * LoadSceneNow, which destroys the old scene, builds the new one and raises the loaded event.
 * MoveSubtree passes objects between scenes without destroying them, which is how they reach the
 * persistent scene and survive a load.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Scene.h"

#include <memory>
#include <optional>

namespace engine {

namespace {
struct SceneState {
    std::vector<SceneEntry> buildList;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    // One slot, not a queue: if scenes 2 and then 5 are requested before the load is applied, only
    // 5 is loaded.
    std::optional<int> pending;
    Event<Scene&> loaded;
};
SceneState& SceneManagerStatics() {
    static SceneState state;
    return state;
}

} // namespace

void SceneManager::SetBuildList(std::vector<SceneEntry> entries) {
    SceneManagerStatics().buildList = std::move(entries);
}
const std::vector<SceneEntry>& SceneManager::BuildList() {
    return SceneManagerStatics().buildList;
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(SceneManagerStatics().buildList.size());
}

// The match is exact, case included; with duplicate names the lowest index wins.
int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& list = SceneManagerStatics().buildList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SceneManager::LoadScene(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error(
            "Scene '{}' couldn't be loaded because it is not in the build list; add a SceneEntry for it "
            "to SceneManager::SetBuildList, or check the name's spelling and case",
            name);
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error(
            "Scene with build index {} couldn't be loaded: the build list has {} scenes; pass an index "
            "below that, or load by name (SceneManager::BuildIndexOf gives -1 for a missing name)",
            buildIndex, sceneCountInBuildSettings());
        return false;
    }
    // Nothing is destroyed here, so the calling object stays alive after it asks for a load.
    SceneManagerStatics().pending = buildIndex;
    return true;
}

bool SceneManager::HasPendingLoad() {
    return SceneManagerStatics().pending.has_value();
}

bool SceneManager::LoadSceneNow(int buildIndex) {
    auto& s = SceneManagerStatics();
    // The range is tested here too, since the build list can be replaced between a request and its
    // load.
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error(
            "Scene with build index {} couldn't be loaded: the build list has {} scenes; pass an index "
            "below that, or load by name (SceneManager::BuildIndexOf gives -1 for a missing name)",
            buildIndex, sceneCountInBuildSettings());
        return false;
    }
    // Cleared before the teardown and the build, so a load requested during either one stays
    // pending instead of being wiped.
    s.pending.reset();
    if (s.active) {
        // The objects are destroyed while the scene is still the active one; only then is the
        // scene itself freed.
        ObjectLifecycle::DestroyAllIn(*s.active);
        s.active.reset();
    }
    // This refers into the build list, so a builder must not replace that list while it runs.
    const SceneEntry& entry = s.buildList[static_cast<std::size_t>(buildIndex)];
    // The scene becomes active before its builder runs, so GetActiveScene already returns it
    // there.
    s.active = std::make_unique<Scene>(entry.name, buildIndex);
    {
        BuildScope scope;
        if (entry.build) {
            try {
                entry.build(*s.active);
            } catch (const std::exception& e) {
                // A builder that throws a std::exception leaves the scene active with whatever it
                // had made; the event below is still raised and the load counts as done.
                Log::Error("Building scene '{}' failed: {}", entry.name, e.what());
            }
        }
    }
    // Raised after the build scope has closed, not from within it.
    s.loaded.Invoke(*s.active);
    return true;
}

void SceneManager::ProcessPendingLoad() {
    auto& s = SceneManagerStatics();
    if (s.pending) {
        const int index = *s.pending;
        LoadSceneNow(index);
    }
}

Scene* SceneManager::GetActiveScene() {
    return SceneManagerStatics().active.get();
}

Scene& SceneManager::PersistentScene() {
    auto& s = SceneManagerStatics();
    // Created on first need and kept through scene loads until UnloadAll frees it; a later call
    // then makes a new one.
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    }
    return *s.persistent;
}

SceneManager::LoadedSceneList SceneManager::LoadedScenes() {
    LoadedSceneList scenes;
    auto& s = SceneManagerStatics();
    for (Scene* scene : {s.active.get(), s.persistent.get()}) {
        // Skipping null scenes packs the list: with only a persistent scene it has size 1 and that
        // scene at index 0.
        if (scene != nullptr) {
            scenes.scenes_[scenes.count_++] = scene;
        }
    }
    return scenes;
}

Sink<Scene&> SceneManager::SceneLoaded() {
    return SceneManagerStatics().loaded;
}

void SceneManager::ClearEvents() {
    SceneManagerStatics().loaded.Clear();
}

void SceneManager::UnloadAll() {
    // The build list and the event's subscribers are left in place, so scenes can be loaded again
    // afterwards.
    auto& s = SceneManagerStatics();
    s.pending.reset();
    if (s.active) {
        ObjectLifecycle::DestroyAllIn(*s.active);
        s.active.reset();
    }
    if (s.persistent) {
        ObjectLifecycle::DestroyAllIn(*s.persistent);
        s.persistent.reset();
    }
}

void SceneManager::MoveSubtree(GameObject& object, Scene& target) {
    std::vector<GameObject*> subtree;
    // The subtree is gathered before the first move, so the loop works from a fixed list.
    ObjectLifecycle::CollectSubtree(object, subtree);
    for (GameObject* go : subtree) {
        // Objects already in the target keep their place in its creation order, and objects that
        // no scene owns have nothing to release.
        if (go->scene_ == &target || go->scene_ == nullptr) {
            continue;
        }
        // Release gives up ownership and Adopt takes it at once, so the object stays alive and its
        // address doesn't change.
        target.Adopt(go->scene_->Release(go));
    }
}

void SceneManager::MoveToPersistent(GameObject& root) {
    MoveSubtree(root, PersistentScene());
}

} // namespace engine
