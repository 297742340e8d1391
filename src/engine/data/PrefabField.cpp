#include "engine/data/PrefabField.h"

#include <charconv>
#include <cmath>

namespace engine::PrefabField {

nlohmann::json WriteFloat(float value) {
    // fmt prints the shortest text that reads back as this float; read as a double it dumps just as short.
    const std::string text = fmt::format("{}", value);
    double out = static_cast<double>(value);
    std::from_chars(text.data(), text.data() + text.size(), out);
    if (out == std::floor(out) && std::fabs(out) < 1e15) {
        return static_cast<long long>(out);
    }
    return out;
}

nlohmann::json WriteColour(const glm::vec4& colour) {
    std::string hex = "#";
    for (int c = 0; c < 4; ++c) {
        const float step = std::round(colour[c] * 255.0f);
        if (colour[c] < 0.0f || colour[c] > 1.0f || step / 255.0f != colour[c]) {
            return nlohmann::json::array(
                {WriteFloat(colour.r), WriteFloat(colour.g), WriteFloat(colour.b), WriteFloat(colour.a)});
        }
        if (c < 3 || colour.a != 1.0f) {
            hex += fmt::format("{:02X}", static_cast<int>(step));
        }
    }
    return hex;
}

} // namespace engine::PrefabField
