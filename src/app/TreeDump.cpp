/*
 * Walks the loaded scenes from their root objects down and builds one JSON array. DumpObject
 * recurses through the children and asks TextOf for each object's text, which in turn asks the
 * registered providers, held in one list shared by the whole program.
 */
#include "app/TreeDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <vector>

namespace app {

namespace {
struct DumpState {
    std::vector<std::pair<TreeDump::ProviderId, TreeDump::TextProvider>> providers;
    TreeDump::ProviderId nextId = 1;
};
// Built on first use, so a provider may be added from another file's static initialiser.
DumpState& S() {
    static DumpState state;
    return state;
}

nlohmann::ordered_json DumpObject(const engine::GameObject& object) {
    nlohmann::ordered_json node;
    node["name"] = object.name();
    node["active"] = object.activeSelf();
    if (auto text = TreeDump::TextOf(object)) {
        node["text"] = *text;
    }
    node["children"] = nlohmann::ordered_json::array();
    for (const engine::Transform* child : object.transform().children()) {
        // A destroyed child is skipped with everything below it.
        if (!child->gameObject().IsDestroyed()) {
            node["children"].push_back(DumpObject(child->gameObject()));
        }
    }
    return node;
}
} // namespace

TreeDump::ProviderId TreeDump::AddTextProvider(TextProvider provider) {
    // Ids count up from 1, and removing a provider does not free its id for reuse.
    const ProviderId id = S().nextId++;
    S().providers.emplace_back(id, std::move(provider));
    return id;
}

void TreeDump::RemoveTextProvider(ProviderId id) {
    std::erase_if(S().providers, [id](const auto& p) { return p.first == id; });
}

std::optional<std::string> TreeDump::TextOf(const engine::GameObject& object) {
    for (const auto& [id, provider] : S().providers) {
        // An empty string still counts as an answer and ends the search.
        if (auto text = provider(object)) {
            return text;
        }
    }
    return std::nullopt;
}

nlohmann::ordered_json TreeDump::Capture() {
    auto scenes = nlohmann::ordered_json::array();
    for (const engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        auto objects = nlohmann::ordered_json::array();
        for (const engine::GameObject* root : scene->GetRootGameObjects()) {
            if (!root->IsDestroyed()) {
                objects.push_back(DumpObject(*root));
            }
        }
        // A scene with index 0 or higher is kept even when it has no objects.
        if (scene->buildIndex() < 0 && objects.empty()) {
            continue; // an empty persistent scene says nothing
        }
        scenes.push_back(
            {{"scene", scene->name()}, {"index", scene->buildIndex()}, {"objects", std::move(objects)}});
    }
    return scenes;
}

} // namespace app
