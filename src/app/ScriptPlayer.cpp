/*
 * Plays a parsed script into the engine: each Tick runs the steps that have fallen due, as
 * injected pointer and key input, posted host messages, dumps or a quit. Steps run once, in array
 * order. A drag is the one action that spans frames; while it lasts, Tick only moves it along and
 * the other steps wait. A step that cannot find its object for a drag, or whose click cannot be
 * resolved, records a failure and quits the application.
 */
#include "app/ScriptPlayer.h"

#include "app/ClickResolver.h"
#include "app/ReferenceScreen.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <fmt/format.h>

namespace app {

namespace {
// Game time is a sum of float frame lengths; a step at 0.5 s must not miss the frame that reaches it.
constexpr double TIME_EPSILON = 1e-6;
} // namespace

// The flags are sized from script_, not from the parameter, which has been moved from by then.
// This needs script_ to be declared before done_.
ScriptPlayer::ScriptPlayer(Script script, std::function<void()> dump)
    : script_(std::move(script)), dump_(std::move(dump)), done_(script_.steps().size(), false) {}

std::size_t ScriptPlayer::PendingCount() const {
    std::size_t n = 0;
    for (bool done : done_) {
        n += done ? 0 : 1;
    }
    return n;
}

bool ScriptPlayer::IsDue(const ScriptStep& step) const {
    if (step.frame) {
        // Uses <= and not ==, so a step held back by a drag still runs afterwards, though its
        // frame has passed.
        return *step.frame <= engine::Time::currentFrame();
    }
    return *step.at <= engine::Time::time() + TIME_EPSILON;
}

void ScriptPlayer::Tick() {
    // When the drag has just ended, ContinueDrag returns true and the waiting steps run in this
    // same tick.
    if (drag_ && !ContinueDrag()) {
        return;
    }
    const auto& steps = script_.steps();
    // The loop also stops once a step starts a drag or fails, leaving later due steps pending.
    for (std::size_t i = firstPending_; i < steps.size() && !Failed() && !drag_; ++i) {
        if (!done_[i] && IsDue(steps[i])) {
            // Marked before it runs, so a step that fails is not tried again.
            done_[i] = true;
            Run(steps[i]);
        }
    }
    // Skips only the finished steps at the front. With steps 0 and 2 done and 1 waiting, this
    // stops at 1, and done_ keeps 2 from running again.
    while (firstPending_ < done_.size() && done_[firstPending_]) {
        ++firstPending_;
    }
}

void ScriptPlayer::Run(const ScriptStep& step) {
    const glm::vec2 p = ReferenceScreen::ToScreen(step.point);
    switch (step.action) {
    case EScriptAction::Click:
        Click(step);
        return;
    case EScriptAction::Tap:
        // Move, press and release are all injected in one tick, unlike a drag.
        engine::Input::InjectPointerMove(p);
        engine::Input::InjectPointerDown(p);
        engine::Input::InjectPointerUp(p);
        return;
    case EScriptAction::Down:
        engine::Input::InjectPointerMove(p);
        engine::Input::InjectPointerDown(p);
        return;
    case EScriptAction::Move:
        engine::Input::InjectPointerMove(p);
        return;
    case EScriptAction::Up:
        engine::Input::InjectPointerUp(p);
        return;
    case EScriptAction::Key:
        engine::Input::InjectKeyDown(step.target);
        engine::Input::InjectKeyUp(step.target);
        return;
    case EScriptAction::KeyDown:
        engine::Input::InjectKeyDown(step.target);
        return;
    case EScriptAction::KeyUp:
        engine::Input::InjectKeyUp(step.target);
        return;
    case EScriptAction::Host:
        engine::MessageQueue::Post(step.message.objectName, step.message.method, step.message.arg);
        return;
    case EScriptAction::Dump:
        if (dump_) {
            dump_();
        }
        return;
    case EScriptAction::Quit:
        quitStepRan_ = true;
        engine::Application::Quit();
        return;
    case EScriptAction::Drag:
        StartDrag(step);
        return;
    }
}

void ScriptPlayer::Click(const ScriptStep& step) {
    const ClickTarget target = ClickResolver::Resolve(step.target);
    if (!target.error.empty()) {
        Fail(step, target.error);
        return;
    }
    // A click on an object without a rectangle only logs a warning and the run goes on; a drag in
    // the same position fails.
    if (!target.point) {
        engine::Log::Warning("script step {}: '{}' has no known screen rectangle, so no pointer was sent",
                             step.index, step.target);
        return;
    }
    engine::Input::InjectPointerMove(*target.point);
    engine::Input::InjectPointerDown(*target.point);
    engine::Input::InjectPointerUp(*target.point);
}

std::optional<glm::vec2> ScriptPlayer::ScreenPointOf(const ScriptStep& step, const ScriptPointerEnd& end,
                                                     std::string_view role) {
    if (!end.IsObject()) {
        return ReferenceScreen::ToScreen(end.point);
    }
    const ClickTarget target = ClickResolver::ResolvePlace(end.target);
    if (!target.error.empty()) {
        Fail(step, fmt::format("drag {}: {}", role, target.error));
        return std::nullopt;
    }
    if (!target.point) {
        Fail(step, fmt::format("drag {}: '{}' has no known screen rectangle", role, end.target));
        return std::nullopt;
    }
    return target.point;
}

void ScriptPlayer::StartDrag(const ScriptStep& step) {
    const auto from = ScreenPointOf(step, step.from, "from");
    // The second end is resolved only if the first was found, so its error cannot replace the
    // first one.
    const auto to = from ? ScreenPointOf(step, step.to, "to") : std::nullopt;
    if (!from || !to) {
        return;
    }
    // Both ends are fixed as screen points here; an object that moves during the drag is not
    // followed.
    drag_ = DragInProgress{*from, *to, engine::Time::currentFrame(), step.dragFrames};
    engine::Input::InjectPointerMove(*from);
    engine::Input::InjectPointerDown(*from);
}

bool ScriptPlayer::ContinueDrag() {
    const DragInProgress& d = *drag_;
    // A 10-frame drag begun in frame 90 moves a tenth of the way in frame 91, reaches its end in
    // frame 100, releases in 101 and frees the other steps in 102. The release is sent only when k
    // is exactly frames + 1, so Tick must run in every frame.
    const long k = engine::Time::currentFrame() - d.startFrame;
    if (k <= d.frames) {
        const float t = static_cast<float>(k) / static_cast<float>(d.frames);
        engine::Input::InjectPointerMove(d.from + (d.to - d.from) * t);
        return false;
    }
    if (k == d.frames + 1) {
        engine::Input::InjectPointerUp(d.to);
        return false;
    }
    drag_.reset();
    return true;
}

void ScriptPlayer::Fail(const ScriptStep& step, const std::string& what) {
    // The text is stored before quitting so that it is still there to report once the run has
    // stopped.
    failure_ = fmt::format("script step {}: {} (frame {})", step.index, what, engine::Time::currentFrame());
    engine::Log::Error(failure_);
    engine::Application::Quit();
}

} // namespace app
