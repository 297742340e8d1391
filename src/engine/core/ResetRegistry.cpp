/*
 * Keeps the hooks in one function-local list that is built on first use, so registration works
 * however early it happens. Add searches by name before it appends, which keeps names unique, and
 * the list order is the run order. RunAll walks a snapshot of that list.
 */
#include "engine/core/ResetRegistry.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
struct Hook {
    std::string name;
    std::function<void()> fn;
};
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
} // namespace

void ResetRegistry::Add(std::string name, std::function<void()> hook) {
    auto& hooks = Hooks();
    for (auto& existing : hooks) {
        if (existing.name == name) {
            // Only the function is swapped: adding "a" again to [a, b] still runs a before b.
            existing.fn = std::move(hook);
            return;
        }
    }
    hooks.push_back({std::move(name), std::move(hook)});
}

void ResetRegistry::Remove(const std::string& name) {
    std::erase_if(Hooks(), [&](const Hook& h) { return h.name == name; });
}

bool ResetRegistry::Has(const std::string& name) {
    const auto& hooks = Hooks();
    return std::any_of(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.name == name; });
}

std::vector<std::string> ResetRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& hook : Hooks()) {
        names.push_back(hook.name);
    }
    return names;
}

void ResetRegistry::RunAll() {
    const auto hooks = Hooks(); // a copy: a hook may register or remove hooks
    for (const auto& hook : hooks) {
        try {
            // Because of the snapshot, a hook removed by an earlier one still runs in this pass.
            hook.fn();
        } catch (const std::exception& e) {
            Log::Error("Reset hook '{}' threw: {}", hook.name, e.what());
        }
    }
}

} // namespace engine
