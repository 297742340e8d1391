#include "bottle/LevelColorData.h"

namespace bottle {

LevelColor LevelColorData::ForLevel(int level) const {
    if (configColors.empty()) {
        return {};
    }
    const int count = static_cast<int>(configColors.size());
    const int i = ((level % count) + count) % count;
    return configColors[static_cast<std::size_t>(i)];
}

namespace {
glm::vec4 Rgb(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}
} // namespace

LevelColorData LevelColorData::Default() {
    return {{
        {Rgb(0xC4EAFF), Rgb(0xF3E3C8)}, // sky blue walls, sand floor (vertical faces take less light: tints)
        {Rgb(0xFFD9DA), Rgb(0xF6EEDF)}, // blush
        {Rgb(0xD9F7D5), Rgb(0xEFE6D2)}, // mint
        {Rgb(0xFFF0C2), Rgb(0xF2EBE0)}, // butter
        {Rgb(0xE8DDFF), Rgb(0xF1E9DE)}, // lilac
    }};
}

} // namespace bottle
