/*
 * Looks texts up in one string table, shared by every call to Tr.
 */
#include "bottle/BottleStrings.h"

#include "common/StringTable.h"

namespace bottle {

std::string BottleStrings::Tr(std::string_view key) {
    static common::StringTable table("BottleStrings", "bottle/strings");
    return table.Tr(key);
}

} // namespace bottle
