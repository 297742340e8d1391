#pragma once
// CountdownLabel: the time left of the countdown as "m:ss" beside its bar, and the bar's colour, which
// turns from green to red for the last seconds so the end does not come unannounced.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec4.hpp>

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace blockpuzzle {

class Timer;

class CountdownLabel : public engine::Component {
public:
    /// The bar shows the hurry colour once the label shows fewer whole seconds than this.
    static constexpr int HURRY_SECONDS = 10;
    engine::Ref<Timer> timer;
    /// Shows the time left; may be empty.
    engine::Ref<engine::Text> label;
    /// The bar's fill, recoloured; may be empty.
    engine::Ref<engine::Image> fill;
    glm::vec4 calmColour{0.18f, 0.8f, 0.45f, 1.0f};
    glm::vec4 hurryColour{1.0f, 0.35f, 0.37f, 1.0f};

    void Update() override;
    /// The whole seconds shown for that much time left: rounded up, so 0 only once the time is over.
    static int ShownSeconds(float secondsLeft);
    /// The text for that much time left, as "m:ss" ("1:00", "0:09", "0:00").
    static std::string Format(float secondsLeft);
};

} // namespace blockpuzzle
