#pragma once
// QuitAppWindow: the hub's "leave the game?" window. The back key on the hub and the exit entry open it;
// leaving calls the channel's exit flow (ADManager::ExitGame); staying, or the back key again, closes it.
// While it is open its dimming layer takes every press, so nothing of the hub beneath can be pressed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace hub {

class QuitAppWindow : public engine::Component {
public:
    /// The object name of the window (its root, a child of the canvas).
    static constexpr const char* NAME = "QuitApp";

    /// Builds the window, closed, as the last child of canvas (so it is drawn over everything else).
    static QuitAppWindow* Make(engine::Transform& canvas);

    void Open();
    void Close();
    bool IsOpen() const;
    /// Calls the host's exit. A failing host leaves the window open (the player loop logs the error).
    void OnLeaveButtonPressed();
};

} // namespace hub
