#pragma once
// StackManager: the window stack (newest on top; a window's name is its template's) and the back action.
// Windows are templates at "Prefabs/UIScreens/" + name, opened on GameController's canvas.
#include "blockpuzzle/Singleton.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace blockpuzzle {

class StackManager : public Singleton<StackManager> {
public:
    static constexpr const char* WINDOW_PATH = "Prefabs/UIScreens/";
    std::vector<engine::Ref<engine::GameObject>> WindowStack;

    void Update() override;

    /// Opens the window `name` (nullptr when it has no template), pushed when doAddToStack.
    engine::GameObject* SpawnUIScreen(const std::string& name, bool doAddToStack);
    /// Creates the template at path and drops "(Clone)" from its name.
    engine::GameObject* SpawnPrefabFromResources(const std::string& path);
    engine::GameObject* SpawnPrefab(const std::string& name, bool doAddToStack);
    void PushWindow(engine::GameObject* window);
    engine::GameObject* PeekWindow();
    engine::GameObject* PopWindow();
    /// The back action, by the name of the top window.
    void OnBackButtonPressed();
    void OnCloseButtonPressed() { OnBackButtonPressed(); }
    void LoadGamePlay();
    void LoadGamePlayFromModeSelection();
    void RestartGamePlay();
    void CloseGameplay();
    void DestroyGamePlay();
    /// Closes a window: its closing animation when it has one, else destroys it at once.
    void RemoveWindow(engine::GameObject& window);
    /// The names on the stack, bottom first (tests and the tree dump).
    std::vector<std::string> StackNames();

private:
    /// Drops entries whose window was destroyed behind the stack's back.
    void Prune();
    bool TopIs(const char* name);
};

} // namespace blockpuzzle
