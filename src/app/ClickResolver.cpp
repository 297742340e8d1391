#include "app/ClickResolver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <fmt/format.h>

#include <vector>

namespace app {

namespace {
struct ResolverState {
    std::vector<std::pair<ClickResolver::ProviderId, ClickResolver::RectProvider>> providers;
    ClickResolver::ProviderId nextId = 1;
    ClickResolver::HitTest hitTest;
};
ResolverState& S() {
    static ResolverState state;
    return state;
}

// The first live object with this name or path in any loaded scene, active or not: tells "inactive" from
// "missing" in the error.
engine::GameObject* FindAny(std::string_view nameOrPath) {
    const auto slash = nameOrPath.find('/');
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (!object || object->IsDestroyed()) {
                continue;
            }
            if (slash == std::string_view::npos) {
                if (object->name() == nameOrPath) {
                    return object.get();
                }
            } else if (object->transform().parent() == nullptr &&
                       object->name() == nameOrPath.substr(0, slash)) {
                if (engine::Transform* found = object->transform().Find(nameOrPath.substr(slash + 1))) {
                    return &found->gameObject();
                }
            }
        }
    }
    return nullptr;
}
} // namespace

ClickResolver::ProviderId ClickResolver::AddRectProvider(RectProvider provider) {
    const ProviderId id = S().nextId++;
    S().providers.emplace_back(id, std::move(provider));
    return id;
}

void ClickResolver::RemoveRectProvider(ProviderId id) {
    std::erase_if(S().providers, [id](const auto& p) { return p.first == id; });
}

void ClickResolver::SetHitTest(HitTest test) {
    S().hitTest = std::move(test);
}

bool ClickResolver::HasHitTest() {
    return static_cast<bool>(S().hitTest);
}

std::optional<ScreenRect> ClickResolver::RectOf(const engine::GameObject& object) {
    for (const auto& [id, provider] : S().providers) {
        if (auto rect = provider(object)) {
            return rect;
        }
    }
    return std::nullopt;
}

ClickTarget ClickResolver::Resolve(std::string_view nameOrPath) {
    ClickTarget target;
    engine::GameObject* object = engine::GameObject::Find(nameOrPath);
    if (object == nullptr) {
        target.error = FindAny(nameOrPath) != nullptr
                           ? fmt::format("'{}' exists but is not active, so it cannot be clicked", nameOrPath)
                           : fmt::format("no active object '{}' to click", nameOrPath);
        return target;
    }
    if (auto rect = RectOf(*object)) {
        const glm::vec2 centre = rect->Centre();
        // IsChildOf counts the object itself: a hit on the target or on its label is a hit on the target.
        if (engine::GameObject* top = S().hitTest ? S().hitTest(centre) : nullptr;
            top != nullptr && !top->transform().IsChildOf(&object->transform())) {
            target.error = fmt::format("'{}' is covered at its centre ({}, {}) by '{}'", nameOrPath, centre.x,
                                       centre.y, top->Path());
            return target;
        }
        target.point = centre;
    }
    target.object = object;
    return target;
}

} // namespace app
