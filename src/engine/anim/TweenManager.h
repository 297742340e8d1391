#pragma once
// TweenManager: owns every tween and advances the top-level ones once per frame in the player loop's
// Tweens phase (nested tweens are driven by their sequence). Tweens are removed after the frame in which
// they complete or are killed, so a handle may be used at any time: an ended tween just reports inactive.
#include "engine/anim/Tween.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class GameObject;

class TweenManager {
public:
    /// Adds the Tweens phase system and the deactivation hook; safe to call any number of times.
    /// Adding a tween installs the manager, so callers rarely need this.
    static void Install();

    /// Takes ownership of a new tween and returns its id. The tween starts counting in the next frame
    /// when created during a frame, or in the coming frame when created between frames.
    static std::uint64_t Add(std::unique_ptr<Tween> tween);
    /// The tween with this id while it is neither completed nor killed; nullptr otherwise.
    static Tween* Find(std::uint64_t id);
    /// The tween with this id while it is stored, ended or not (a sequence reading its ended children).
    static Tween* Lookup(std::uint64_t id);

    /// Ends a tween. Without complete no callback of it runs again; with complete it first jumps to its
    /// end, running onUpdate and onComplete (and a sequence's remaining callbacks).
    static void Kill(std::uint64_t id, bool complete = false);
    /// Kills every tween (nested ones included) whose target is this object; returns how many.
    static int KillTarget(const Object* target, bool complete = false);

    /// Advances every top-level tween by its frame time (scaled or unscaled).
    static void Step();

    /// Tweens that are neither completed nor killed, nested ones included.
    static std::size_t ActiveCount();
    /// Drops every tween without callbacks (a loop reset between runs or tests).
    static void Clear();

private:
    static void OnDeactivated(GameObject& object);
    static void Compact();
};

} // namespace engine
