/*
 * Looks a bottle's name up in a table by numeric value, with the number itself as text for values
 * outside the table.
 */
#include "bottle/EBottleType.h"

#include <string_view>

namespace bottle {

std::string BottleTypeName(EBottleType type) {
    // Indexed by value; the premium names interrupt the numbered run at 22 to 24.
    static constexpr std::array<std::string_view, BOTTLE_TYPE_COUNT> NAMES = {
        "BottleDefault",  "Bottle1",  "Bottle2",  "Bottle3",  "Bottle4",        "Bottle5",
        "Bottle6",        "Bottle7",  "Bottle8",  "Bottle9",  "Bottle10",       "Bottle11",
        "Bottle12",       "Bottle13", "Bottle14", "Bottle15", "Bottle16",       "Bottle17",
        "Bottle18",       "Bottle19", "Bottle20", "Bottle21", "BottlePremium1", "BottlePremium2",
        "BottlePremium3", "Bottle22", "Bottle23"};
    const auto value = static_cast<std::int32_t>(type);
    // The check must precede the index, since the value may be any 32-bit number: 25 gives
    // "Bottle22", while 27 gives "27".
    if (value >= 0 && value < BOTTLE_TYPE_COUNT) {
        return std::string(NAMES[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

} // namespace bottle
