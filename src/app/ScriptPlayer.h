#pragma once
// ScriptPlayer: runs a script's steps in the frames they name. Its Tick runs as an input source (see
// engine::Input::SetSource), so a step's pointer and key events are seen in the step's own frame.
// A host message is posted as the Java side would post it and so reaches its object at the start of the
// next frame. A step due at game time T runs in the first frame whose time (Time::time()) reaches T.
//
// Actions: tap and key press in the step's frame and release in the next (Input keeps each edge in a
// frame of its own); click presses and releases the centre of the object's rectangle (ClickResolver).
// A click whose object is missing or covered fails the run: the failure names the step, is logged as an
// error and asks the application to quit.
//
// A drag is a gesture over several frames. With F the step's frame and N its "frames": the pointer goes
// down at the start in frame F, moves along the straight line to the end in frames F+1 .. F+N (the move of
// frame F+N reaches the end) and is released at the end in frame F+N+1. Both ends are found in frame F; an
// object end is the centre of its rectangle, found as a place (ClickResolver::ResolvePlace): a missing or
// inactive object, or one covered by something drawn above it (a popup), fails the run, while a child on
// top (a shape held in a tray slot) and what lies beneath (a window's background) do not. The object need
// not catch the pointer itself, so a drag may start on an empty slot or end on a cell that only the game's
// own probe finds. While a drag holds the pointer no other step starts: steps that fall due meanwhile run
// in frame F+N+2, in script order, so a script's gestures never interleave.
#include "app/Script.h"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace app {

class ScriptPlayer {
public:
    /// dump is called for each dump step (the runner writes a tree into the trace).
    ScriptPlayer(Script script, std::function<void()> dump);

    /// Runs every step due in the current frame, in script order.
    void Tick();

    /// True once a step failed; failure() then names it.
    bool Failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    /// True once the script's quit step ran.
    bool QuitStepRan() const { return quitStepRan_; }
    /// Steps not yet run.
    std::size_t PendingCount() const;
    /// True from a drag's press until the frame after its release.
    bool IsDragging() const { return drag_.has_value(); }

private:
    bool IsDue(const ScriptStep& step) const;
    void Run(const ScriptStep& step);
    void Click(const ScriptStep& step);
    void StartDrag(const ScriptStep& step);
    /// Sends this frame's part of the drag in progress; false while it still holds the pointer.
    bool ContinueDrag();
    /// Where a drag end is on the screen, or none after failing the step.
    std::optional<glm::vec2> ScreenPointOf(const ScriptStep& step, const ScriptPointerEnd& end,
                                           std::string_view role);
    void Fail(const ScriptStep& step, const std::string& what);

    Script script_;
    std::function<void()> dump_;
    std::vector<bool> done_;
    std::size_t firstPending_ = 0; // every step before it has run
    std::string failure_;
    bool quitStepRan_ = false;

    struct DragInProgress {
        glm::vec2 from{0.0f}; // screen pixels
        glm::vec2 to{0.0f};
        long startFrame = 0;
        int frames = 1;
    };
    std::optional<DragInProgress> drag_;
};

} // namespace app
