#pragma once
// StackManager: the puzzle's window stack and its back action. The stack itself (newest on top; a window's
// name is its template's; the back key through the input lock) is an engine::WindowStack; what the back
// key does, by the name of the top window, and how a window closes are the puzzle's rules, kept here.
// Windows are templates at "Prefabs/UIScreens/" + name, opened on GameController's canvas.
#include "blockpuzzle/Singleton.h"

#include "engine/ui/WindowStack.h"

#include <string>
#include <vector>

namespace blockpuzzle {

class StackManager : public Singleton<StackManager> {
public:
    static constexpr const char* WINDOW_PATH = "Prefabs/UIScreens/";
    /// The windows, newest on top; a back press that passes InputManager's lock runs OnBackButtonPressed.
    engine::WindowStack WindowStack{StackDef()};

    /// Routes the back key of the stack to OnBackButtonPressed.
    StackManager();
    /// Lets the stack read the back key.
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
    /// Opens the gameplay screen, unless the stack holds one already (logged).
    void LoadGamePlay();
    void LoadGamePlayFromModeSelection();
    /// A new game of the same mode: drops the mode's saved game, takes the gameplay screen down
    /// (TakeDownGamePlay) and opens a new one 0.1 s later.
    void RestartGamePlay();
    void CloseGameplay();
    void DestroyGamePlay();
    /// True when a gameplay screen is on the stack.
    bool HoldsGamePlay();
    /// Takes the gameplay screen off the stack and destroys it, with every window above it (closed as
    /// CloseTopWindow closes them); the windows under it stay. False, doing nothing, without one.
    bool TakeDownGamePlay();
    /// Closes a window: its closing animation when it has one, else destroys it at once.
    void RemoveWindow(engine::GameObject& window);
    /// Takes the top window off the stack and closes it (RemoveWindow).
    void CloseTopWindow();
    /// The names on the stack, bottom first (tests and the tree dump).
    std::vector<std::string> StackNames();
    /// True when the top window has that name.
    bool TopIs(const char* name);

private:
    /// Windows on GameController's canvas; the back key locked by InputManager for LOCK_SECONDS.
    static engine::WindowStackDef StackDef();
};

} // namespace blockpuzzle
