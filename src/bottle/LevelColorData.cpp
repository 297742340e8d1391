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
    // Walls are tints (vertical faces take less light); floors are pale woods and tiles, light enough for the
    // furniture's legs and the bottle's shadow to read on them.
    return {{
        {Rgb(0xC4EAFF), Rgb(0xF3E3C8)}, // sky blue walls, sand floor
        {Rgb(0xFFD9DA), Rgb(0xF6EEDF)}, // blush, linen
        {Rgb(0xD9F7D5), Rgb(0xEADBC0)}, // mint, birch
        {Rgb(0xFFF0C2), Rgb(0xE4E7EA)}, // butter, pale grey tiles
        {Rgb(0xE8DDFF), Rgb(0xF1E9DE)}, // lilac, cream
        {Rgb(0xCFEFEA), Rgb(0xE9D3B4)}, // aqua, oak
        {Rgb(0xFFE3CC), Rgb(0xF4E9E1)}, // apricot, shell
        {Rgb(0xDDE7F7), Rgb(0xE6DCCB)}, // cornflower, ash
        {Rgb(0xF4F1E4), Rgb(0xDCC7AA)}, // ivory, honey
        {Rgb(0xF9DDEB), Rgb(0xEDE8E3)}, // rose, chalk
    }};
}

} // namespace bottle
