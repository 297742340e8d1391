/*
 * Sends both calls to one shared table, made on first use rather than at program start.
 */
#include "hub/HubStrings.h"

#include "common/StringTable.h"

namespace hub {

namespace {
common::StringTable& Table() {
    static common::StringTable table("HubStrings", "hub/strings");
    return table;
}
} // namespace

std::string HubStrings::Tr(std::string_view key) {
    return Table().Tr(key);
}

void HubStrings::Reload() {
    Table().Reload();
}

} // namespace hub
