/*
 * Shapes linear progress with closed-form curves and converts between curve values and their text
 * names. Evaluate clamps its input and picks a formula, while Parse and Name search one shared
 * table in opposite directions. Nothing here changes after start-up, so calls can come in any
 * order.
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
constexpr float PI = std::numbers::pi_v<float>;

// Parse and Name both depend on this table: a curve without a row cannot be parsed, and Name
// reports it as Linear.
constexpr std::array<std::pair<EEase, std::string_view>, 13> NAMES{{
    {EEase::Linear, "Linear"},
    {EEase::InSine, "InSine"},
    {EEase::OutSine, "OutSine"},
    {EEase::InOutSine, "InOutSine"},
    {EEase::InQuad, "InQuad"},
    {EEase::OutQuad, "OutQuad"},
    {EEase::InOutQuad, "InOutQuad"},
    {EEase::InCubic, "InCubic"},
    {EEase::OutCubic, "OutCubic"},
    {EEase::InOutCubic, "InOutCubic"},
    {EEase::InBack, "InBack"},
    {EEase::OutBack, "OutBack"},
    {EEase::InOutBack, "InOutBack"},
}};
} // namespace

float Easing::Evaluate(EEase ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case EEase::Linear:
        return t;
    case EEase::InSine:
        return 1.0f - std::cos(t * PI / 2.0f);
    case EEase::OutSine:
        return std::sin(t * PI / 2.0f);
    case EEase::InOutSine:
        return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case EEase::InQuad:
        return t * t;
    case EEase::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case EEase::InOutQuad:
        // The in-out curves join two mirrored halves at 0.5. Here t = 0.25 gives 2 * 0.0625 =
        // 0.125, and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case EEase::InCubic:
        return t * t * t;
    case EEase::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case EEase::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case EEase::InBack:
        return (BACK + 1.0f) * t * t * t - BACK * t * t;
    case EEase::OutBack: {
        // Shifting t to run from -1 to 0 makes the curve end at 1. At t = 0.5, u is -0.5 and the
        // result is about 1.088, already past the target.
        const float u = t - 1.0f;
        return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
    }
    case EEase::InOutBack:
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return u * u * ((BACK_IN_OUT + 1.0f) * u - BACK_IN_OUT) / 2.0f;
        } else {
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((BACK_IN_OUT + 1.0f) * u + BACK_IN_OUT) + 2.0f) / 2.0f;
        }
    }
    return t;
}

std::optional<EEase> Easing::Parse(std::string_view name) {
    for (const auto& [ease, text] : NAMES) {
        // The match is exact and case-sensitive, so "linear" finds nothing.
        if (text == name) {
            return ease;
        }
    }
    return std::nullopt;
}

std::string_view Easing::Name(EEase ease) {
    for (const auto& [e, text] : NAMES) {
        if (e == ease) {
            return text;
        }
    }
    return "Linear";
}

} // namespace engine
