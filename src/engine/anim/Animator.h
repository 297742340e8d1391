#pragma once
// Animator: plays an AnimatorController on its object. Each frame (player loop phase Animation) it takes
// the first transition whose conditions hold (consuming the triggers it tested), then advances the current
// state's clip and writes its tracks. Once a clip that does not loop has ended and its last pose is written,
// the animator stops writing until the state changes, so code may then set those properties itself.
// Update(dt) does the same at once, for code that must see a new state's first pose in the frame it set the
// trigger. An animator whose pose is written and whose next transition waits for a parameter rests: it
// leaves the frame's list until a parameter, the state or the controller changes (its state time still
// counts on), so a pile of finished animators costs nothing per frame.
//
// Disabling the animator (or deactivating its object) resets it: parameters return to their defaults and
// the entry state plays again when it is next enabled.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    Animator() = default;
    ~Animator() override;

    /// Loads the controller at a resource path. A missing or malformed controller is logged with its path and
    /// the problem, and leaves the animator without a controller (it then does nothing). Returns success.
    bool SetController(const std::string& resourcePath);
    /// Plays this controller from its entry state (nullptr: none).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller played, or nullptr.
    const AnimatorController* controller() const { return controller_.get(); }

    /// Switches to the named state at once; its clip starts from 0 at the next update. Unknown names are
    /// logged.
    void Play(std::string_view state);
    /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger clears it.
    void SetTrigger(std::string_view name);
    /// Clears a trigger that no transition has consumed yet.
    void ResetTrigger(std::string_view name);
    /// Sets an integer parameter; transitions testing it are taken at the next update.
    void SetInteger(std::string_view name, int value);
    /// The integer's value; 0 for an unknown name.
    int GetInteger(std::string_view name) const;
    /// Sets a bool parameter.
    void SetBool(std::string_view name, bool value);
    /// The bool's value; false for an unknown name.
    bool GetBool(std::string_view name) const;

    using Component::Update;
    /// Takes due transitions and advances by dt seconds at once, writing the pose.
    void Update(float dt);

    /// The current state's name (the entry state's before the first update; empty without a controller).
    std::string_view currentState() const;
    /// True when the current state has this name.
    bool IsInState(std::string_view name) const { return currentState() == name; }
    /// Seconds played in the current state.
    float stateTime() const;
    /// The current state's time over its clip's duration (1 for a state without a clip once it has played).
    float normalizedTime() const;

    /// Advances by real time instead of scaled game time (UI that animates while the game is paused).
    bool unscaledTime = false;
    /// Multiplies every state's speed.
    float speed = 1.0f;

    /// Joins the Animation phase.
    void OnEnable() override;
    /// Leaves the Animation phase and resets parameters and state (see the header).
    void OnDisable() override;

    /// Advances every enabled animator by the frame time; the Animation phase system.
    static void UpdateAll();

private:
    struct Binding {
        ObjectId object;
        const PropertyRegistry::Property* property = nullptr;
    };

    void ResetState();
    /// True when nothing but a parameter, state or controller change can alter the pose or the state.
    bool CanRest() const;
    /// Leaves the frame's list (the list itself is pruned after the pass); Wake joins it again.
    void Rest();
    void Wake();
    /// The clock the animator's time follows (scaled or unscaled game time) as of the latest frame's pass.
    double Clock() const;
    void Enter(int state);
    void Bind();
    void ApplyPose();
    int PickTransition() const;
    bool Holds(const AnimatorCondition& condition) const;
    /// Sets a parameter's value, waking a resting animator when it changes.
    void SetValue(int index, int value);
    int Parameter(std::string_view name, const char* operation) const;
    std::string Where() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> values_; // one per controller parameter; triggers 0 or 1
    int state_ = -1;          // -1 until the first update enters the entry state
    float time_ = 0;
    bool posed_ = false;   // the current state's clip has ended and its last pose is written
    bool listed_ = false;  // in the frame's list (a resting animator stays in it until pruned)
    bool resting_ = false; // out of the frame's updates; time_ is the time at restClock_
    double restClock_ = 0;
    std::vector<Binding> bindings_; // one per track of the current state; nullptr property: skipped
    mutable std::vector<std::string> warned_;
};

} // namespace engine
