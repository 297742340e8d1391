#pragma once
// MergeStrings: the merge game's visible texts in each language, from the text asset "merge/strings"
// (assets/merge/strings.json), an object of keys to one text per language code:
//
//   {"play": {"zh": "开始游戏", "en": "Play"}}
//
// The language is the app's one language, stored under "puzzLanguage" ("zh" or "en"; none or anything
// else means Chinese). The screens take their texts when the scene is built.
#include <string>
#include <string_view>

namespace merge {

class MergeStrings {
public:
    /// The preference naming the app's language.
    static constexpr const char* LANGUAGE_KEY = "puzzLanguage";

    /// The text of key in the current language; falls back to the Chinese text, then to the key itself
    /// (logged once per key), so a missing text never hides a control.
    static std::string Tr(std::string_view key);
    /// True when the app's language is English.
    static bool English();
    /// Forgets the texts read so far (after assets changed; the engine's reset).
    static void Reload();
};

} // namespace merge
