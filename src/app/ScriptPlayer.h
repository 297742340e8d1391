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
#include "app/Script.h"

#include <functional>
#include <string>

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
    /// Steps not yet run.
    std::size_t PendingCount() const;

private:
    bool IsDue(const ScriptStep& step) const;
    void Run(const ScriptStep& step);
    void Click(const ScriptStep& step);
    void Fail(const ScriptStep& step, const std::string& what);

    Script script_;
    std::function<void()> dump_;
    std::vector<bool> done_;
    std::size_t firstPending_ = 0; // every step before it has run
    std::string failure_;
};

} // namespace app
