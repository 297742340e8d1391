#pragma once
// HelpClassic: the basic help: a hand that moves from the tray's first slot to the board and back.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class CanvasGroup;
} // namespace engine

namespace blockpuzzle {

class HelpClassic : public engine::Component {
public:
    engine::Ref<engine::GameObject> handImage;
    glm::vec2 firstPosition{0.0f};
    glm::vec2 secondPosition{0.0f};
    /// The help's dimming, faded in when the hand starts.
    engine::Ref<engine::CanvasGroup> group;

    void Start() override;
    engine::Coroutine StartHelp();
};

} // namespace blockpuzzle
