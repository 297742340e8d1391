#pragma once
// UISystem: fits every canvas to the screen each frame, draws the canvases (overlay canvases over
// everything, camera canvases with their camera) and answers pointer raycasts against graphics.
#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Canvas;
class Graphic;
class GameObject;
class SpriteBatch;
class FontLibrary;

class UISystem {
public:
    /// Installs the layout system, the draw hooks and the graphics raycaster; installing twice is harmless.
    static void Install();
    /// Fits every enabled root canvas to the current screen and rebuilds the layout groups under it
    /// that changed.
    static void UpdateLayouts();
    /// Every graphic of a canvas in draw order (parents before children, siblings in order), without the
    /// subtrees of nested canvases that draw as layers of their own.
    static std::vector<Graphic*> DrawOrder(const Canvas& canvas);
    /// Draws one canvas into a batch in the canvas's world space.
    static void DrawCanvas(Canvas& canvas, SpriteBatch& batch, FontLibrary& fonts);
    /// The topmost graphic under a screen point that takes raycasts, or nullptr. Only the layers' listed
    /// graphics are visited, never the rest of the tree.
    static Graphic* RaycastTopmost(glm::vec2 screenPoint);
};

} // namespace engine
