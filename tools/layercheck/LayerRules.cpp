#include "LayerRules.h"

#include <array>
#include <utility>

namespace layercheck {

namespace {

constexpr std::string_view ENGINE_NO_GAME = "the engine includes no game";
constexpr std::string_view GAMES_APART = "games never include each other";
constexpr std::string_view ENGINE_DOWNWARD = "engine libraries depend only downward";

// The engine's order: a library includes only libraries of a lower rank. Same-rank libraries stay apart.
constexpr std::array<std::pair<std::string_view, int>, 12> ENGINE_RANKS{{
    {"engine_core", 0},
    {"engine_data", 1},
    {"engine_render", 2},
    {"engine_audio", 2},
    {"engine_anim", 2},
    {"engine_input", 2},
    {"engine_physics2d", 3},
    {"engine_physics3d", 3},
    {"engine_ui", 4},
    {"engine_host", 5},
    {"engine_debug", 5},
    {"engine_runtime", 6},
}};

// Above the engine: the libraries every game shares, then the games (hub and demo included), then the app,
// which knows every scene.
constexpr std::array<std::pair<std::string_view, int>, 9> GAME_RANKS{{
    {"common", 0},
    {"channel", 1},
    {"hub", 2},
    {"bottle", 2},
    {"blockpuzzle", 2},
    {"merge", 2},
    {"physicslevels", 2},
    {"demo", 2},
    {"app", 3},
}};

// A game's own sub-library (its screens): it ranks with its game and may include it; the game never
// includes it, and no other game does.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> GAME_PARTS{{
    {"bottle_ui", "bottle"},
}};

std::optional<std::string_view> GameOf(std::string_view part) {
    for (const auto& [name, game] : GAME_PARTS) {
        if (name == part) {
            return game;
        }
    }
    return std::nullopt;
}

template <std::size_t N>
std::optional<int> RankIn(const std::array<std::pair<std::string_view, int>, N>& ranks,
                          std::string_view layer) {
    for (const auto& [name, rank] : ranks) {
        if (name == layer) {
            return rank;
        }
    }
    return std::nullopt;
}

} // namespace

bool LayerRules::IsKnown(std::string_view layer) {
    return RankIn(ENGINE_RANKS, layer) || RankIn(GAME_RANKS, layer) || GameOf(layer);
}

std::optional<std::string_view> LayerRules::BrokenRule(std::string_view from, std::string_view to) {
    if (from == to || from == "app") {
        return std::nullopt;
    }
    const std::optional<int> engineFrom = RankIn(ENGINE_RANKS, from);
    const std::optional<int> engineTo = RankIn(ENGINE_RANKS, to);
    if (engineFrom) {
        if (!engineTo) {
            return ENGINE_NO_GAME;
        }
        return *engineTo < *engineFrom ? std::nullopt : std::optional(ENGINE_DOWNWARD);
    }
    if (engineTo) {
        return std::nullopt;
    }
    if (GameOf(from) == to) {
        return std::nullopt;
    }
    const std::optional<int> gameFrom = RankIn(GAME_RANKS, GameOf(from).value_or(from));
    const std::optional<int> gameTo = RankIn(GAME_RANKS, GameOf(to).value_or(to));
    if (gameFrom && gameTo && *gameTo < *gameFrom) {
        return std::nullopt;
    }
    return GAMES_APART;
}

} // namespace layercheck
