#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
std::uint64_t& Serial() {
    static std::uint64_t serial = 0;
    return serial;
}
} // namespace

void Canvas::Awake() {
    UpdateLayout();
}

float Canvas::scaleFactor() const {
    return rootCanvas().scaleFactor_;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (const auto* above = t->gameObject().GetComponent<Canvas>()) {
            root = above;
        }
    }
    return *root;
}

void Canvas::OnEnable() {
    enableSerial_ = ++Serial();
    Enabled().push_back(this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

RectTransform& Canvas::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

Camera* Canvas::EffectiveCamera() const {
    if (const Canvas& root = rootCanvas(); &root != this) {
        return root.EffectiveCamera();
    }
    if (renderMode == ECanvasRenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    Camera* camera = worldCamera.Get();
    return camera != nullptr ? camera : Camera::main();
}

void Canvas::UpdateLayout() {
    if (isNested()) {
        return; // its object is laid out by its parent like any other UI object
    }
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (rt == nullptr) {
        return; // a canvas needs a RectTransform; GameObject::Create<RectTransform> makes one
    }
    const glm::vec2 screen = glm::max(glm::vec2(Renderer::ScreenSize()), glm::vec2(1.0f));
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    scaleFactor_ = std::exp2(logW + (logH - logW) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
    const glm::vec2 size = screen / scaleFactor_;
    rt->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rt->SetPivot(glm::vec2(0.5f));
    rt->SetSizeDelta(size);
    Camera* camera = EffectiveCamera();
    if (camera == nullptr) {
        rt->SetLocalRotation(glm::quat(1, 0, 0, 0));
        rt->SetLocalScale(glm::vec3(scaleFactor_, scaleFactor_, 1.0f));
        rt->SetLocalPosition({screen * 0.5f, 0.0f});
        return;
    }
    // A plane facing the camera whose height spans the view at planeDistance.
    const glm::vec3 centre = camera->ScreenToWorldPoint({screen * 0.5f, planeDistance});
    const glm::vec3 top = camera->ScreenToWorldPoint({screen.x * 0.5f, screen.y, planeDistance});
    const float worldPerPixel = glm::length(top - centre) / (screen.y * 0.5f);
    const float s = worldPerPixel * scaleFactor_;
    rt->SetPositionAndRotation(centre, camera->transform().rotation());
    rt->SetLocalScale(glm::vec3(s, s, s));
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) const {
    if (Camera* camera = EffectiveCamera()) {
        return glm::vec2(camera->WorldToScreenPoint(world));
    }
    return glm::vec2(world);
}

glm::vec3 Canvas::ScreenToWorld(glm::vec2 screen) const {
    if (Camera* camera = EffectiveCamera()) {
        return camera->ScreenToWorldPoint({screen, rootCanvas().planeDistance});
    }
    return {screen, 0.0f};
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    std::ranges::copy_if(Enabled(), std::back_inserter(out), [](const Canvas* c) { return c->isLayer(); });
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->enableSerial_ < b->enableSerial_;
    });
    return out;
}

Canvas* Canvas::Of(const GameObject& object) {
    return object.GetComponentInParent<Canvas>();
}

Canvas* Canvas::LayerOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (auto* canvas : t->gameObject().GetComponents<Canvas>()) {
            if (canvas->isActiveAndEnabled() && canvas->isLayer()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

} // namespace engine
