/*
 * Converts the app's language to and from a short stored code. Current reads the preference on
 * each call and keeps no copy, so a Set counts from the next lookup.
 */
#include "common/AppLanguage.h"

#include "engine/data/PlayerPrefs.h"

#include <string>

namespace common {

ELanguage AppLanguage::Current() {
    const std::string code = engine::PlayerPrefs::GetString(KEY, "");
    for (ELanguage language : All()) {
        if (code == Code(language)) {
            return language;
        }
    }
    return ELanguage::Chinese;
}

void AppLanguage::Set(ELanguage language) {
    engine::PlayerPrefs::SetString(KEY, std::string(Code(language)));
}

std::string_view AppLanguage::Code(ELanguage language) {
    // Any value but English yields "zh"; a new language needs its own code here and an entry in
    // All, or Current cannot return it.
    return language == ELanguage::English ? "en" : "zh";
}

std::string_view AppLanguage::NativeName(ELanguage language) {
    return language == ELanguage::English ? "English" : "简体中文";
}

const std::vector<ELanguage>& AppLanguage::All() {
    static const std::vector<ELanguage> all = {ELanguage::Chinese, ELanguage::English};
    return all;
}

} // namespace common
