#pragma once
// MergeStrings: the merge game's visible texts in each language, from the text-asset folder "merge/strings"
// (the form is common::StringTable's):
//
//   {"play": {"zh": "开始游戏", "en": "Play"}}
//
// The language is the app's one language (common::AppLanguage, chosen in the block puzzle's language
// window). The screens take their texts when the scene is built.
#include <string>
#include <string_view>

namespace merge {

class MergeStrings {
public:
    /// The text of key in the current language; falls back to the Chinese text, then to the key itself
    /// (logged once per key), so a missing text never hides a control.
    static std::string Tr(std::string_view key);
    /// True when the app's language is English.
    static bool English();
    /// Forgets the texts read so far (after assets changed; the engine's reset).
    static void Reload();
};

} // namespace merge
