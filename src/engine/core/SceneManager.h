#pragma once
// SceneManager: the build list and single-mode scene loads, applied at the end of the frame.
#include "engine/core/Event.h"
#include "engine/core/Sink.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

/// One entry of the build list: a scene name and the builder that creates its objects.
struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
};

class SceneManager {
public:
    /// Replaces the build list; the index of an entry is its build index.
    static void SetBuildList(std::vector<SceneEntry> entries);
    static const std::vector<SceneEntry>& BuildList();
    static int sceneCountInBuildSettings();
    /// The build index of a scene name, or -1.
    static int BuildIndexOf(std::string_view name);

    /// Requests a single-mode load at the end of the frame: every object not kept by DontDestroyOnLoad
    /// is destroyed and the new scene is built. Logs an error and returns false for an unknown scene.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    /// Loads at once, outside the frame (start-up and tests).
    static bool LoadSceneNow(int buildIndex);
    /// True while a requested load waits for the end of the frame.
    static bool HasPendingLoad();

    /// The scene new objects go to; nullptr before the first load.
    static Scene* GetActiveScene();
    /// The scene of objects kept across loads.
    static Scene& PersistentScene();
    /// The loaded scenes as a value (at most two, no heap): a load or unload while it is walked does not
    /// change it.
    class LoadedSceneList {
    public:
        Scene* const* begin() const { return scenes_.data(); }
        Scene* const* end() const { return scenes_.data() + count_; }
        std::size_t size() const { return count_; }

    private:
        friend class SceneManager;
        std::array<Scene*, 2> scenes_{};
        std::size_t count_ = 0;
    };
    /// Every loaded scene: the active one first, then the persistent one.
    static LoadedSceneList LoadedScenes();

    /// Raised after a scene was built and its objects awoken.
    static Sink<Scene&> SceneLoaded();
    /// Drops every SceneLoaded subscriber, owned or not (the engine's reset).
    static void ClearEvents();

    /// Loop-side: applies a pending load.
    static void ProcessPendingLoad();
    /// Destroys every scene, the persistent one included (shutdown and tests).
    static void UnloadAll();
    /// Moves a root object and its subtree into the persistent scene (DontDestroyOnLoad).
    static void MoveToPersistent(GameObject& root);
    /// Moves an object and its subtree into another loaded scene (reparenting across scenes).
    static void MoveSubtree(GameObject& object, Scene& target);
};

} // namespace engine
