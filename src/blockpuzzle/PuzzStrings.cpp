/*
 * Passes text lookups to one StringTable and everything about the language to the app-wide
 * AppLanguage, so no language state is kept here.
 */
#include "blockpuzzle/PuzzStrings.h"

#include "common/StringTable.h"

namespace blockpuzzle {

namespace {
common::StringTable& Table() {
    // Built on first use and kept until the program ends, so Tr and Reload work on the same table.
    static common::StringTable table("PuzzStrings", "blockpuzzle/strings");
    return table;
}
} // namespace

std::string PuzzStrings::Tr(std::string_view key) {
    return Table().Tr(key);
}

EPuzzLanguage PuzzStrings::Language() {
    return common::AppLanguage::Current();
}

void PuzzStrings::SetLanguage(EPuzzLanguage language) {
    common::AppLanguage::Set(language);
}

std::string_view PuzzStrings::Code(EPuzzLanguage language) {
    return common::AppLanguage::Code(language);
}

std::string_view PuzzStrings::NativeName(EPuzzLanguage language) {
    return common::AppLanguage::NativeName(language);
}

const std::vector<EPuzzLanguage>& PuzzStrings::Languages() {
    return common::AppLanguage::All();
}

void PuzzStrings::Reload() {
    Table().Reload();
}

} // namespace blockpuzzle
