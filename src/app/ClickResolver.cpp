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

// Every live object that the name or path names, in any loaded scene, in creation order. A path may begin
// at any object, not only at a root: a window's own path ("Settings/Content/btn-close") names its button
// as well as the full one from the canvas. onlyActive drops objects that are not active in the hierarchy.
std::vector<engine::GameObject*> Candidates(std::string_view nameOrPath, bool onlyActive) {
    const auto slash = nameOrPath.find('/');
    const std::string_view head = nameOrPath.substr(0, slash);
    const auto usable = [onlyActive](const engine::GameObject& o) {
        return !o.IsDestroyed() && (!onlyActive || o.activeInHierarchy());
    };
    std::vector<engine::GameObject*> found;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (!object || object->name() != head || !usable(*object)) {
                continue;
            }
            engine::GameObject* named = object.get();
            if (slash != std::string_view::npos) {
                engine::Transform* below = object->transform().Find(nameOrPath.substr(slash + 1));
                named = below != nullptr ? &below->gameObject() : nullptr;
            }
            if (named != nullptr && usable(*named)) {
                found.push_back(named);
            }
        }
    }
    return found;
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

ClickTarget TargetOf(engine::GameObject& object, std::string_view nameOrPath, ECoverRule rule) {
    ClickTarget target;
    if (auto rect = ClickResolver::RectOf(object)) {
        const glm::vec2 centre = rect->Centre();
        const auto& hitTest = S().hitTest;
        // IsChildOf counts the object itself: a hit on the target or on its label is a hit on the target.
        engine::GameObject* top = hitTest ? hitTest(centre) : nullptr;
        const bool covered =
            top != nullptr && !top->transform().IsChildOf(&object.transform()) &&
            (rule == ECoverRule::Click || !IsDrawnBeneath(top->transform(), object.transform()));
        if (covered) {
            target.error = fmt::format("'{}' is covered at its centre ({}, {}) by '{}'", nameOrPath, centre.x,
                                       centre.y, top->Path());
            return target;
        }
        target.point = centre;
    }
    target.object = &object;
    return target;
}

// A name shared by several active objects (a close button in every window, a language button in the main
// window and in the settings) means the one a player can press: the first that nothing covers, which is
// the one in the window on top. When every one is covered, the first one's cover is the error.
ClickTarget ResolveWith(std::string_view nameOrPath, ECoverRule rule) {
    const std::vector<engine::GameObject*> active = Candidates(nameOrPath, true);
    if (active.empty()) {
        ClickTarget target;
        const bool click = rule == ECoverRule::Click;
        target.error = !Candidates(nameOrPath, false).empty()
                           ? fmt::format("'{}' exists but is not active{}", nameOrPath,
                                         click ? ", so it cannot be clicked" : "")
                           : fmt::format("no active object '{}'{}", nameOrPath, click ? " to click" : "");
        return target;
    }
    std::optional<ClickTarget> firstCovered;
    for (engine::GameObject* object : active) {
        ClickTarget target = TargetOf(*object, nameOrPath, rule);
        if (target.error.empty()) {
            return target;
        }
        if (!firstCovered) {
            firstCovered = std::move(target);
        }
    }
    return *firstCovered;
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
