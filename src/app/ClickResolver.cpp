#include "app/ClickResolver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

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

// The chain of transforms from the root down to t.
std::vector<const engine::Transform*> Lineage(const engine::Transform& t) {
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* p = &t; p != nullptr; p = p->parent()) {
        chain.insert(chain.begin(), p);
    }
    return chain;
}

// True when `lower` is drawn before (beneath) `upper`: one of its ancestors, or earlier in a depth-first walk
// of their common root. Objects of different roots are not ordered, so neither is beneath the other.
bool IsDrawnBeneath(const engine::Transform& lower, const engine::Transform& upper) {
    const auto a = Lineage(lower);
    const auto b = Lineage(upper);
    if (a.front() != b.front()) {
        return false;
    }
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    if (i == a.size()) {
        return i < b.size(); // an ancestor
    }
    return i < b.size() && a[i]->GetSiblingIndex() < b[i]->GetSiblingIndex();
}

enum class ECoverRule { Click, Place };

ClickTarget ResolveWith(std::string_view nameOrPath, ECoverRule rule) {
    ClickTarget target;
    engine::GameObject* object = engine::GameObject::Find(nameOrPath);
    if (object == nullptr) {
        const bool click = rule == ECoverRule::Click;
        target.error = FindAny(nameOrPath) != nullptr
                           ? fmt::format("'{}' exists but is not active{}", nameOrPath,
                                         click ? ", so it cannot be clicked" : "")
                           : fmt::format("no active object '{}'{}", nameOrPath, click ? " to click" : "");
        return target;
    }
    if (auto rect = ClickResolver::RectOf(*object)) {
        const glm::vec2 centre = rect->Centre();
        const auto& hitTest = S().hitTest;
        // IsChildOf counts the object itself: a hit on the target or on its label is a hit on the target.
        engine::GameObject* top = hitTest ? hitTest(centre) : nullptr;
        const bool covered =
            top != nullptr && !top->transform().IsChildOf(&object->transform()) &&
            (rule == ECoverRule::Click || !IsDrawnBeneath(top->transform(), object->transform()));
        if (covered) {
            target.error = fmt::format("'{}' is covered at its centre ({}, {}) by '{}'", nameOrPath, centre.x,
                                       centre.y, top->Path());
            return target;
        }
        target.point = centre;
    }
    target.object = object;
    return target;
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
    return ResolveWith(nameOrPath, ECoverRule::Click);
}

ClickTarget ClickResolver::ResolvePlace(std::string_view nameOrPath) {
    return ResolveWith(nameOrPath, ECoverRule::Place);
}

} // namespace app
