#pragma once
// GenericInteractive: the base of the platform movers. Its own start, enable and disable reactions do
// nothing; each mover overrides Init() and its enable/disable reactions. A shelf (ShelfObject) calls Init()
// on the mover it picks, so a mover left disabled in the scene still runs once chosen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Rigidbody;
}

namespace bottle {

class GenericInteractive : public engine::Component {
public:
    /// Authoring information: which kind of motion a piece of furniture has.
    enum class Mode { Static = 0, HorizontalMove = 1, VerticalMove = 2, BreakRight = 3 };

    /// Takes what the mover needs from its object and starts its motion.
    virtual void Init() {}

    void Start() override {}
    void OnEnable() override {}
    void OnDisable() override {}

protected:
    /// The object's rigid body, stored into `body`; warns when the object has none (nothing moves).
    void TakeBody(engine::Ref<engine::Rigidbody>& body);
    /// The parent's world position (the origin for an object at the top): the line movers travel on.
    glm::vec3 ParentPosition() const;
    /// Moves the body (when there is one) to the parent's position plus offset.
    static void MoveBody(const engine::Ref<engine::Rigidbody>& body, const glm::vec3& position);
};

} // namespace bottle
