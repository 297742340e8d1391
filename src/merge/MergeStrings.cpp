/*
 * Looks up the game's texts in one string table, built on first use and shared by Tr and Reload;
 * English only checks the app's language.
 */
#include "merge/MergeStrings.h"

#include "common/AppLanguage.h"
#include "common/StringTable.h"

namespace merge {

namespace {
common::StringTable& Table() {
    static common::StringTable table("MergeStrings", "merge/strings");
    return table;
}
} // namespace

bool MergeStrings::English() {
    return common::AppLanguage::Current() == common::ELanguage::English;
}

std::string MergeStrings::Tr(std::string_view key) {
    return Table().Tr(key);
}

void MergeStrings::Reload() {
    Table().Reload();
}

} // namespace merge
