#pragma once
// PuzzStrings: the puzzle's visible texts in each language of the app. The texts live in the JSON files of
// the text-asset folder "blockpuzzle/strings" (the form is common::StringTable's):
//
//   {"play": {"zh": "开始游戏", "en": "Play"}}
//
// The language is the app's (common::AppLanguage), chosen in the puzzle's language window; the hub and the
// other games follow it. Windows take their texts when they are built, so a change of language shows once
// the windows are built again.
#include "common/AppLanguage.h"

#include <string>
#include <string_view>
#include <vector>

namespace blockpuzzle {

using EPuzzLanguage = common::ELanguage;

class PuzzStrings {
public:
    /// The text of key in the current language. A key without a text in that language falls back to the
    /// Chinese text, then to the key itself (with one warning per key), so a missing text never hides a
    /// control.
    static std::string Tr(std::string_view key);
    /// The app's language (Chinese when nothing or something unknown is stored).
    static EPuzzLanguage Language();
    /// Stores the app's language; later Tr calls, here and in every game, answer in it.
    static void SetLanguage(EPuzzLanguage language);
    /// The language's code in the text files and the store ("zh", "en").
    static std::string_view Code(EPuzzLanguage language);
    /// The language's name in itself ("简体中文", "English"), the same whatever language is in use.
    static std::string_view NativeName(EPuzzLanguage language);
    /// Every language the puzzle offers, in the order the language window lists them.
    static const std::vector<EPuzzLanguage>& Languages();
    /// Forgets the texts read so far; the next Tr reads the files again (after assets changed, tests).
    static void Reload();
};

/// Short for PuzzStrings::Tr, for the window builders that name many texts.
inline std::string Tr(std::string_view key) {
    return PuzzStrings::Tr(key);
}

} // namespace blockpuzzle
