#pragma once
// EBottleType: the identifiers of the 27 bottles. The numbers are written into the save text, so they are
// fixed for ever: the premium bottles sit at 22 to 24, and the two bottles added after them are 25 and 26.
#include <array>
#include <cstdint>
#include <string>

namespace bottle {

/// A bottle identifier; any 32-bit value may come from a save text, only the named ones are in the catalogue.
enum class EBottleType : std::int32_t {
    BottleDefault = 0,
    Bottle1 = 1,
    Bottle2 = 2,
    Bottle3 = 3,
    Bottle4 = 4,
    Bottle5 = 5,
    Bottle6 = 6,
    Bottle7 = 7,
    Bottle8 = 8,
    Bottle9 = 9,
    Bottle10 = 10,
    Bottle11 = 11,
    Bottle12 = 12,
    Bottle13 = 13,
    Bottle14 = 14,
    Bottle15 = 15,
    Bottle16 = 16,
    Bottle17 = 17,
    Bottle18 = 18,
    Bottle19 = 19,
    Bottle20 = 20,
    Bottle21 = 21,
    BottlePremium1 = 22,
    BottlePremium2 = 23,
    BottlePremium3 = 24,
    Bottle22 = 25,
    Bottle23 = 26,
};

/// Number of named bottle types.
inline constexpr int BOTTLE_TYPE_COUNT = 27;

/// "All bottle types": the named values in ascending numeric order (0 to 26).
inline constexpr std::array<EBottleType, BOTTLE_TYPE_COUNT> ALL_BOTTLE_TYPES = [] {
    std::array<EBottleType, BOTTLE_TYPE_COUNT> types{};
    for (int i = 0; i < BOTTLE_TYPE_COUNT; ++i) {
        types[static_cast<std::size_t>(i)] = static_cast<EBottleType>(i);
    }
    return types;
}();

/// The three bottles that come with VIP, in shop order.
inline constexpr std::array<EBottleType, 3> PREMIUM_BOTTLE_TYPES = {
    EBottleType::BottlePremium1, EBottleType::BottlePremium2, EBottleType::BottlePremium3};

/// True for BottlePremium1 to BottlePremium3.
constexpr bool IsPremiumBottle(EBottleType type) {
    return type == EBottleType::BottlePremium1 || type == EBottleType::BottlePremium2 ||
           type == EBottleType::BottlePremium3;
}

/// The identifier's name ("BottleDefault", "BottlePremium2"); the number as text for an unnamed value.
std::string BottleTypeName(EBottleType type);

} // namespace bottle
