#pragma once
// HelpClassic: the basic help: a hand that moves from the tray's first slot to the board and back. While it
// shows, the first slot's shape is raised above the help's dimming (a canvas of its own at
// RAISED_SORTING_ORDER), so the shape to drag is the bright one; the hand stays under it (in the help
// window, above the dimming) so the shape is never hidden. While another window covers the help the shape
// is not raised; it goes back to its canvas for good when the help window goes away.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

namespace engine {
class Canvas;
class GameObject;
class CanvasGroup;
} // namespace engine

namespace blockpuzzle {

class HelpClassic : public engine::Component {
public:
    /// The sort order of the raised shape: above the screen and the help drawn in it (order 0).
    static constexpr int RAISED_SORTING_ORDER = 3;

    engine::Ref<engine::GameObject> handImage;
    glm::vec2 firstPosition{0.0f};
    glm::vec2 secondPosition{0.0f};
    /// The help's dimming, faded in when the hand starts.
    engine::Ref<engine::CanvasGroup> group;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    engine::Coroutine StartHelp();
    /// The canvas that raises the first shape while the help shows; empty before and after.
    engine::Canvas* RaisedCanvas() const;

private:
    void Raise(engine::GameObject& shape);
    /// Puts the raised shape at the raised order (true) or back to its own (false).
    void SetRaised(bool raised);
    /// Gives the shape back for good: its own sorting, or no canvas when the help added it.
    void Lower();

    engine::Ref<engine::Canvas> raised_;
    /// The raised canvas was there before the help (then only its sorting is restored).
    bool hadCanvas_ = false;
    bool oldOverrideSorting_ = false;
    int oldSortingOrder_ = 0;
};

} // namespace blockpuzzle
