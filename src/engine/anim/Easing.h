#pragma once
// Easing: the curves tweens and animator tracks shape their progress with. Every curve maps 0 to 0 and 1 to
// 1; the Back curves overshoot in between (by the standard 1.70158, scaled by 1.525 for the in-out variant).
#include <optional>
#include <string_view>

namespace engine {

enum class EEase {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

class Easing {
public:
    /// The eased progress for a linear progress t; t outside [0, 1] is clamped first.
    static float Evaluate(EEase ease, float t);
    /// The curve with this name ("InOutSine", "OutBack"…), or none for an unknown name.
    static std::optional<EEase> Parse(std::string_view name);
    /// The curve's name, as Parse accepts it.
    static std::string_view Name(EEase ease);
};

} // namespace engine
