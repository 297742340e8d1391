#pragma once
// BlockTheme: the colour themes of the blocks that the shop sells, and which of them the player owns and
// uses. The classic theme is free and owned from the start; the others are bought with coins.
//
// Stored: "puzzThemeOwned_<id>" = 1 for every bought theme, "puzzTheme" = the id of the theme in use.
// A stored theme that is unknown or not owned reads as the classic theme, so a damaged store never leaves
// the blocks without colours.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace blockpuzzle {

struct BlockTheme {
    /// Short stable id: the store keys and the shop's button names use it.
    std::string id;
    /// The price in coins; 0 for the free classic theme.
    int price = 0;
    /// The seven shape colours (0xRRGGBB), shape colour n at index n − 1.
    std::array<unsigned, 7> palette{};
    /// The colour of a bomb cell.
    unsigned bomb = 0;

    /// Every theme in the order the shop lists them; the first is the classic theme.
    static const std::vector<BlockTheme>& All();
    /// The theme with that id, or nullptr.
    static const BlockTheme* Find(std::string_view id);
    static const BlockTheme& Classic();
    /// The theme in use (the classic one when the stored choice is unknown or not owned).
    static const BlockTheme& Selected();
    /// True for the classic theme and for every theme bought so far.
    static bool IsOwned(std::string_view id);
    /// Stores the theme as bought.
    static void SetOwned(std::string_view id);
    /// Stores the theme as the one in use; false, changing nothing, for an unknown or unowned theme.
    static bool Select(std::string_view id);
    /// Forgets which unusable stored themes were already reported (a fresh start reports them again).
    static void ForgetWarnings();

    /// The key of a theme's visible name in the string table ("theme.<id>").
    std::string NameKey() const { return "theme." + id; }
    static constexpr const char* SELECTED_KEY = "puzzTheme";
    static constexpr const char* OWNED_KEY_PREFIX = "puzzThemeOwned_";
};

} // namespace blockpuzzle
