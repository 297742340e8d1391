#pragma once
// AppLanguage: the one language of the whole app, shared by the hub and every game. Chinese is the default;
// the choice is made in the block puzzle's language window and read by every screen when it is built.
//
// The choice is stored under "puzzLanguage" ("zh" or "en"): the key was the puzzle's own before the
// language became the app's, and keeping it keeps every stored choice. Nothing stored, or a code this
// build does not know, means Chinese.
#include <string_view>
#include <vector>

namespace common {

enum class ELanguage { Chinese, English };

class AppLanguage {
public:
    /// The preference that holds the language's code.
    static constexpr const char* KEY = "puzzLanguage";

    /// The stored language (Chinese when nothing or something unknown is stored).
    static ELanguage Current();
    /// Stores the language; every text looked up from then on answers in it.
    static void Set(ELanguage language);
    /// The language's code in the text files and the store ("zh", "en").
    static std::string_view Code(ELanguage language);
    /// The language's name in itself ("简体中文", "English"), the same whatever language is in use.
    static std::string_view NativeName(ELanguage language);
    /// Every language the app offers, in the order a language window lists them.
    static const std::vector<ELanguage>& All();
};

} // namespace common
