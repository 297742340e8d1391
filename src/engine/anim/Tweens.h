#pragma once
// Tweens: the factory of typed tweens. Each helper reads the start value when the tween starts (after any
// delay) and writes the value every frame; the transform helpers target their transform, so the tween dies
// with it and is killed when its object is deactivated.
//
// A property of any other system is tweened through To with a getter and a setter: the UI toolkit's sizes
// and alphas go through Size and Fade, and a kinematic rigid body is moved by a setter that calls its
// MovePosition / MoveRotation (the physics step then carries what stands on it).
#include "engine/anim/TweenHandle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace engine {

class Object;
class Transform;

class Tweens {
public:
    /// A tween of any property from its value at start to `end` over `duration` seconds.
    static TweenHandle To(std::function<float()> get, std::function<void(const float&)> set, float end,
                          float duration);
    /// Vectors interpolate component by component.
    static TweenHandle To(std::function<glm::vec2()> get, std::function<void(const glm::vec2&)> set,
                          glm::vec2 end, float duration);
    static TweenHandle To(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                          glm::vec3 end, float duration);
    /// Colours (and any four values) interpolate component by component.
    static TweenHandle To(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                          glm::vec4 end, float duration);
    /// Rotations interpolate the shortest way round.
    static TweenHandle To(std::function<glm::quat()> get, std::function<void(const glm::quat&)> set,
                          glm::quat end, float duration);

    /// A float from `from` to `to` handed to onValue every frame (a value with no property behind it).
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);

    /// Moves the local position (the position relative to the parent).
    static TweenHandle LocalMove(Transform& transform, glm::vec3 end, float duration);
    /// Moves the world position.
    static TweenHandle Move(Transform& transform, glm::vec3 end, float duration);
    /// Moves one axis of the world position, leaving the others as they are each frame.
    static TweenHandle MoveX(Transform& transform, float end, float duration);
    /// Moves one axis of the local position, leaving the others as they are each frame.
    static TweenHandle LocalMoveX(Transform& transform, float end, float duration);
    /// Moves the y axis of the local position.
    static TweenHandle LocalMoveY(Transform& transform, float end, float duration);
    /// Scales the local scale to `end` (or to the same value on every axis).
    static TweenHandle Scale(Transform& transform, glm::vec3 end, float duration);
    static TweenHandle Scale(Transform& transform, float end, float duration);
    /// Turns the world rotation to these Euler angles (degrees), the shortest way.
    static TweenHandle Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration);
    /// Turns the local rotation to these Euler angles (degrees), the shortest way.
    static TweenHandle LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration);

    /// A UI size (a layout size such as a rect's sizeDelta) through the owner's accessors.
    static TweenHandle Size(const Object* owner, std::function<glm::vec2()> get,
                            std::function<void(const glm::vec2&)> set, glm::vec2 end, float duration);
    /// An alpha (an image's, a text's or a canvas group's) through the owner's accessors.
    static TweenHandle Fade(const Object* owner, std::function<float()> get,
                            std::function<void(const float&)> set, float end, float duration);
    /// A colour through the owner's accessors.
    static TweenHandle Color(const Object* owner, std::function<glm::vec4()> get,
                             std::function<void(const glm::vec4&)> set, glm::vec4 end, float duration);

    /// Kills every tween targeting this object; returns how many.
    static int Kill(const Object* target, bool complete = false);
};

} // namespace engine
