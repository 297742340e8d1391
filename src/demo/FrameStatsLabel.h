#pragma once
// FrameStatsLabel: shows the renderer's draw calls and triangles of the last frame in a UI text, refreshed
// a few times a second (a text is laid out again only when its string changes).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace demo {

class FrameStatsLabel : public engine::Component {
public:
    /// The label written; may be empty (then nothing is shown).
    engine::Ref<engine::Text> label;
    /// Seconds between refreshes.
    float interval = 0.5f;

    /// Rewrites the label when the interval has passed.
    void Update() override;

private:
    float untilRefresh_ = 0.0f;
};

} // namespace demo
