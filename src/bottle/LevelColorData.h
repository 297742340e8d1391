#pragma once
// LevelColorData: the wall and floor colours room blocks take by level number (entries repeat in turn).
#include <glm/glm.hpp>

#include <vector>

namespace bottle {

struct LevelColor {
    glm::vec4 wallColor{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 floorColor{1.0f, 1.0f, 1.0f, 1.0f};
};

struct LevelColorData {
    std::vector<LevelColor> configColors;

    /// configColors[level mod count]; the default entry when the table is empty.
    LevelColor ForLevel(int level) const;
    /// The game's table: soft pastel rooms.
    static LevelColorData Default();
};

} // namespace bottle
