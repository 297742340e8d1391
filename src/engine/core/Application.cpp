/*
 * Keeps the quit flag, pause flag, product name and URL handler in one object that the static
 * methods reach through ApplicationStatics(). Quit only raises a flag; whoever polls
 * IsQuitRequested does the stopping. SetPaused does more: it walks the loaded scenes, gathers the
 * components that are active and enabled, then calls each one still alive through
 * ObjectLifecycle::SafeCall.
 */
#include "engine/core/Application.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <atomic>
#include <vector>

namespace engine {

namespace {
struct AppState {
    std::atomic<bool> quitRequested{false};
    bool paused = false;
    std::string productName = "Minibox";
    std::function<void(const std::string&)> openUrl;
};
// Being local to the function, the state is built on first use, so a caller in another file's
// static initialisation still finds it ready.
AppState& ApplicationStatics() {
    static AppState state;
    return state;
}
} // namespace

void Application::Quit() {
    ApplicationStatics().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return ApplicationStatics().quitRequested;
}
void Application::ClearQuitRequest() {
    ApplicationStatics().quitRequested = false;
    // The pause flag drops here directly, so no component gets OnApplicationPause(false) for it.
    ApplicationStatics().paused = false;
}

void Application::SetPaused(bool paused) {
    if (ApplicationStatics().paused == paused) {
        return;
    }
    // Stored before the handlers run, so they read the new value from isPaused, and one that calls
    // SetPaused with it again returns at the check above.
    ApplicationStatics().paused = paused;
    // Collect first: a handler may create or destroy objects.
    std::vector<Ref<Component>> targets;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (!object || !object->activeInHierarchy()) {
                continue;
            }
            for (const auto& c : object->components()) {
                if (c->isActiveAndEnabled()) {
                    targets.emplace_back(c.get());
                }
            }
        }
    }
    for (auto& ref : targets) {
        if (Component* c = ref.Get()) {
            ObjectLifecycle::SafeCall(*c, "OnApplicationPause",
                                      [c, paused] { c->OnApplicationPause(paused); });
        }
    }
}

bool Application::isPaused() {
    return ApplicationStatics().paused;
}
const std::string& Application::productName() {
    return ApplicationStatics().productName;
}
void Application::SetProductName(std::string name) {
    ApplicationStatics().productName = std::move(name);
}

void Application::OpenURL(const std::string& url) {
    if (ApplicationStatics().openUrl) {
        ApplicationStatics().openUrl(url);
    } else {
        Log::Info("OpenURL: {}", url);
    }
}

void Application::SetOpenUrlHandler(std::function<void(const std::string&)> handler) {
    ApplicationStatics().openUrl = std::move(handler);
}

} // namespace engine
