#pragma once
// StringTable: one game's visible texts in each language of the app, from the JSON files of a text-asset
// folder, each an object of keys to one text per language code:
//
//   {"play": {"zh": "开始游戏", "en": "Play"}}
//
// Texts are looked up in the app's language (AppLanguage) at the moment of the call, so a screen built
// after a change of language shows the new one. The files are read at the first lookup.
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace common {

class StringTable {
public:
    /// A table of the text-asset folder (for example "hub/strings") whose reports start with "[owner]";
    /// nothing is read yet.
    StringTable(std::string owner, std::string folder);

    /// The text of key in the app's language. A key without a text in that language falls back to the
    /// Chinese text, then to the key itself (with one warning per key), so a missing text never hides a
    /// control.
    std::string Tr(std::string_view key);
    /// Forgets the texts read so far; the next Tr reads the files again (after assets changed, tests).
    void Reload();

private:
    /// key → language code → text
    using Table = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

    const Table& Loaded();

    std::string owner_;
    std::string folder_;
    std::optional<Table> table_;
    std::set<std::string, std::less<>> warned_;
};

/// The text with each "{}" replaced, in order, by the values; spare values are dropped and spare "{}" stay.
std::string Formatted(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace common
