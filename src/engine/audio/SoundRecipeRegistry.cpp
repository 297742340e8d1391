/*
 * Keeps one program-wide list of recipes behind static methods: Register fills it, Find searches
 * it from the front by exact name, and Make runs the recipe found and hands back the clip without
 * storing it. The list has no lock, so Register and Clear must not overlap a lookup on another
 * thread.
 */
#include "engine/audio/SoundRecipeRegistry.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
// Built on the first call, so a static initialiser in another file can register before main
// starts.
std::vector<SoundRecipe>& Recipes() {
    static std::vector<SoundRecipe> recipes;
    return recipes;
}
} // namespace

void SoundRecipeRegistry::Register(SoundRecipe recipe) {
    assert(!recipe.name.empty() && recipe.make != nullptr &&
           "a sound recipe needs a name and a make function");
    auto& recipes = Recipes();
    auto it = std::find_if(recipes.begin(), recipes.end(),
                           [&](const SoundRecipe& r) { return r.name == recipe.name; });
    // Assigning in place keeps the element's address and position; only a new name can make the
    // vector grow and move its elements.
    if (it != recipes.end()) {
        *it = std::move(recipe);
    } else {
        recipes.push_back(std::move(recipe));
    }
}

void SoundRecipeRegistry::Register(const std::vector<SoundRecipe>& recipes) {
    for (const SoundRecipe& recipe : recipes) {
        Register(recipe);
    }
}

const SoundRecipe* SoundRecipeRegistry::Find(std::string_view name) {
    const auto& recipes = Recipes();
    auto it =
        std::find_if(recipes.begin(), recipes.end(), [&](const SoundRecipe& r) { return r.name == name; });
    return it == recipes.end() ? nullptr : &*it;
}

std::shared_ptr<AudioClip> SoundRecipeRegistry::Make(std::string_view name) {
    const SoundRecipe* recipe = Find(name);
    return recipe != nullptr ? recipe->make() : nullptr;
}

const std::vector<SoundRecipe>& SoundRecipeRegistry::All() {
    return Recipes();
}

std::vector<std::string> SoundRecipeRegistry::Names() {
    std::vector<std::string> names;
    names.reserve(Recipes().size());
    for (const SoundRecipe& recipe : Recipes()) {
        names.push_back(recipe.name);
    }
    return names;
}

void SoundRecipeRegistry::Clear() {
    Recipes().clear();
}

} // namespace engine
