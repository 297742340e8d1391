#pragma once
// PuzzWindows: the window templates of the puzzle, registered as C++ factories at
// "Prefabs/UIScreens/" + name. Each window is a stretched root with a dimming image and a 1080 × 1920
// content area that shrinks to fit the screen.
namespace blockpuzzle {

class PuzzWindows {
public:
    /// Registers every window template (again replaces them; harmless).
    static void Register();
};

} // namespace blockpuzzle
