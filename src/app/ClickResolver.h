#pragma once
// ClickResolver: how a script's {"click": NAME} finds where to press. Rectangle providers give an object's
// rectangle on the screen (UiBindings answers for UI objects); the hit test names the topmost object at a
// point. A click goes to the rectangle's centre, and is refused when another object — neither the target
// nor one of its children (a button's label) — is topmost there. Without a rectangle, a click only checks
// that the object exists and is active. A path may begin at any object (a window is seldom a root), and
// when several active objects answer to the name or path, the click goes to the first that nothing covers:
// the same button name in a window beneath and in the window on top means the one on top.
//
// A place for the pointer (a drag's start or end) is looser than a click: its object need not catch the
// pointer itself (a board cell under a dragged piece, an empty tray slot), so it is refused only when an
// object drawn above it — neither it nor one of its children — catches the pointer at its centre (a popup
// over the board). What lies beneath it (a window's background, the object's parents) does not count.
#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

/// A rectangle in screen pixels (bottom left origin, y up): min is its lower left corner.
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
};

/// Where a click goes, or why it cannot go anywhere.
struct ClickTarget {
    engine::GameObject* object = nullptr; ///< the active object clicked; null when error is set
    std::optional<glm::vec2> point;       ///< its centre on the screen; none when no provider knows it
    std::string error;                    ///< what is wrong ("no active object 'Play'"); empty when fine
};

class ClickResolver {
public:
    using RectProvider = std::function<std::optional<ScreenRect>(const engine::GameObject&)>;
    /// The topmost object hit at a screen point, or null when nothing is hit there.
    using HitTest = std::function<engine::GameObject*(glm::vec2 screenPoint)>;
    using ProviderId = std::uint32_t;

    /// Adds a rectangle provider; providers are asked in the order added and the first answer wins.
    static ProviderId AddRectProvider(RectProvider provider);
    static void RemoveRectProvider(ProviderId id);
    /// Sets the hit test (empty: no object is ever covered).
    static void SetHitTest(HitTest test);
    static bool HasHitTest();

    /// The object's screen rectangle, when a provider knows it.
    static std::optional<ScreenRect> RectOf(const engine::GameObject& object);
    /// Finds the object by name or slash path and where to press it.
    static ClickTarget Resolve(std::string_view nameOrPath);
    /// Finds the object by name or slash path and its centre as a place for the pointer (see above).
    static ClickTarget ResolvePlace(std::string_view nameOrPath);
};

} // namespace app
