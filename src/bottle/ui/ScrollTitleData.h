#pragma once
// ScrollTitleData: the shop list's title for one bottle group: its background colour, its text colour and
// its text. titleStr is a key of the bottle game's string table, so the title follows the app's language.
#include "bottle/EBottleGroupType.h"

#include <glm/vec4.hpp>

#include <string>

namespace bottle {

struct ScrollTitleData {
    EBottleGroupType bottleGroupType = EBottleGroupType::Unknown;
    /// The title's background colour.
    glm::vec4 color{1.0f};
    glm::vec4 textColor{1.0f};
    /// The string-table key of the title's text.
    std::string titleStr;
};

} // namespace bottle
