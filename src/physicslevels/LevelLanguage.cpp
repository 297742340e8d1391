#include "physicslevels/LevelLanguage.h"

#include "engine/data/PlayerPrefs.h"

namespace physicslevels {

bool LevelLanguage::IsEnglish() {
    return engine::PlayerPrefs::GetString(KEY, "zh") == "en";
}

std::string LevelLanguage::Pick(std::string_view zh, std::string_view en) {
    return std::string(IsEnglish() ? en : zh);
}

} // namespace physicslevels
