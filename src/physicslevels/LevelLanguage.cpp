/*
 * Reads the app's language afresh at each call; any language other than English gets the zh text,
 * returned as a copy.
 */
#include "physicslevels/LevelLanguage.h"

#include "common/AppLanguage.h"

namespace physicslevels {

bool LevelLanguage::IsEnglish() {
    return common::AppLanguage::Current() == common::ELanguage::English;
}

std::string LevelLanguage::Pick(std::string_view zh, std::string_view en) {
    return std::string(IsEnglish() ? en : zh);
}

} // namespace physicslevels
