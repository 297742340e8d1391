#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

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
/// Starts at 1, so a cache stamped 0 is never current.
std::uint64_t& TreeVersion() {
    static std::uint64_t version = 1;
    return version;
}
std::uint64_t& SortedVersion() {
    static std::uint64_t version = 0;
    return version;
}

/// A component's place in a depth-first walk of its scene: the sibling index of each object from the root
/// down (plus one), then 0 and the component's index, so an object's own components sort before its
/// children and siblings sort in order.
std::vector<int> TreeKey(const Component& component) {
    std::vector<int> key;
    for (const Transform* t = &component.transform(); t->parent() != nullptr; t = t->parent()) {
        key.push_back(t->GetSiblingIndex() + 1);
    }
    std::reverse(key.begin(), key.end());
    const auto& list = component.gameObject().components();
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    key.push_back(0);
    key.push_back(static_cast<int>(it - list.begin()));
    return key;
}

/// The canvas groups on the object and above it, nearest first, as CanvasGroup walks them.
std::vector<const CanvasGroup*> GroupsAbove(const GameObject& object) {
    std::vector<const CanvasGroup*> out;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            out.push_back(group);
        }
    }
    return out;
}

/// The outermost canvas on the object or above it: the root whose layout pass reaches the object.
Canvas* OutermostCanvas(const GameObject& object) {
    Canvas* outer = nullptr;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) {
            outer = canvas;
        }
    }
    return outer;
}

template <class T> struct Keyed {
    std::vector<int> key;
    T* item;
    Canvas* canvas;
};
template <class T> void SortByTree(std::vector<Keyed<T>>& items) {
    std::sort(items.begin(), items.end(), [](const Keyed<T>& a, const Keyed<T>& b) { return a.key < b.key; });
}
} // namespace

bool UIDrawEntry::AllowsRaycasts() const {
    for (const CanvasGroup* group : groups) {
        if (group->IsDestroyed() || !group->enabled()) {
            continue;
        }
        if (!group->blocksRaycasts) {
            return false;
        }
        if (group->ignoreParentGroups) {
            return true;
        }
    }
    return true;
}

Canvas::~Canvas() {
    NoteTreeChanged();
}

void Canvas::Awake() {
    if (dynamic_cast<RectTransform*>(&transform()) == nullptr) {
        Log::Warning(
            "Canvas on '{}', which has no RectTransform: nothing under it is laid out or drawn. Create "
            "the object with GameObject::Create<RectTransform>",
            gameObject().name());
    }
    NoteTreeChanged(); // canvases below may be nested now
    UpdateLayout();
}

float Canvas::scaleFactor() const {
    return rootCanvas().scaleFactor_;
}

const Canvas& Canvas::rootCanvas() const {
    if (rootVersion_ == TreeVersion() && root_ != nullptr && (root_ == this || !root_->IsDestroyed())) {
        return *root_;
    }
    const Canvas* root = this;
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (const auto* above = t->gameObject().GetComponent<Canvas>()) {
            root = above;
        }
    }
    root_ = root;
    rootVersion_ = TreeVersion();
    return *root;
}

void Canvas::OnEnable() {
    enableSerial_ = ++Serial();
    Enabled().push_back(this);
    NoteTreeChanged();
    UpdateLayout();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
    drawEntries_.clear();
    layoutGroups_.clear();
    NoteTreeChanged();
}

void Canvas::NoteTreeChanged() {
    ++TreeVersion();
}

std::uint64_t Canvas::treeVersion() {
    return TreeVersion();
}

const std::vector<UIDrawEntry>& Canvas::DrawEntries() const {
    EnsureListsCurrent();
    return drawEntries_;
}

const std::vector<LayoutGroup*>& Canvas::LayoutGroups() const {
    EnsureListsCurrent();
    return layoutGroups_;
}

void Canvas::EnsureListsCurrent() {
    // overrideSorting is a plain field and Destroy marks a canvas before it is torn down: both change
    // which layer a graphic belongs to without a notification, so the few enabled canvases are compared.
    for (const Canvas* canvas : Enabled()) {
        if (canvas->overrideSorting != canvas->sortedOverride_ ||
            canvas->IsDestroyed() != canvas->sortedDestroyed_) {
            NoteTreeChanged();
            break;
        }
    }
    if (SortedVersion() != TreeVersion()) {
        RebuildLists();
        SortedVersion() = TreeVersion();
    }
}

void Canvas::RebuildLists() {
    for (Canvas* canvas : Enabled()) {
        canvas->drawEntries_.clear();
        canvas->layoutGroups_.clear();
        canvas->sortedOverride_ = canvas->overrideSorting;
        canvas->sortedDestroyed_ = canvas->IsDestroyed();
    }
    std::vector<Keyed<Graphic>> graphics;
    for (Graphic* graphic : Graphic::EnabledGraphics()) {
        if (Canvas* layer = LayerOf(graphic->gameObject())) {
            graphics.push_back({TreeKey(*graphic), graphic, layer});
        }
    }
    SortByTree(graphics);
    for (const auto& g : graphics) {
        g.canvas->drawEntries_.push_back({g.item, GroupsAbove(g.item->gameObject())});
    }
    std::vector<Keyed<LayoutGroup>> groups;
    for (LayoutGroup* group : LayoutGroup::EnabledGroups()) {
        Canvas* root = OutermostCanvas(group->gameObject());
        if (root != nullptr && root->isActiveAndEnabled()) {
            groups.push_back({TreeKey(*group), group, root});
        }
    }
    SortByTree(groups);
    for (const auto& g : groups) {
        g.canvas->layoutGroups_.push_back(g.item);
    }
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
    // Every setter below is skipped when its value already holds: a refit that changes nothing leaves the
    // whole tree's cached world matrices alone.
    if (camera == nullptr) {
        if (const glm::quat identity(1, 0, 0, 0); rt->localRotation() != identity) {
            rt->SetLocalRotation(identity);
        }
        rt->SetLocalScale(glm::vec3(scaleFactor_, scaleFactor_, 1.0f));
        rt->SetLocalPosition({screen * 0.5f, 0.0f});
        return;
    }
    // A plane facing the camera whose height spans the view at planeDistance.
    const glm::vec3 centre = camera->ScreenToWorldPoint({screen * 0.5f, planeDistance});
    const glm::vec3 top = camera->ScreenToWorldPoint({screen.x * 0.5f, screen.y, planeDistance});
    const float worldPerPixel = glm::length(top - centre) / (screen.y * 0.5f);
    const float s = worldPerPixel * scaleFactor_;
    const glm::quat rotation = camera->transform().rotation();
    // The local values SetPositionAndRotation would store.
    const Transform* parent = rt->parent();
    const glm::vec3 localCentre =
        parent != nullptr ? glm::vec3(parent->WorldToLocal() * glm::vec4(centre, 1.0f)) : centre;
    const glm::quat localRotation =
        glm::normalize(parent != nullptr ? glm::inverse(parent->rotation()) * rotation : rotation);
    if (rt->localPosition() != localCentre || rt->localRotation() != localRotation) {
        rt->SetPositionAndRotation(centre, rotation);
    }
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

namespace {
/// Buffers not lent out now; each keeps the room it grew to.
std::vector<std::unique_ptr<std::vector<Canvas*>>>& SpareLists() {
    static std::vector<std::unique_ptr<std::vector<Canvas*>>> spare;
    return spare;
}
} // namespace

Canvas::List::List() {
    auto& spare = SpareLists();
    if (spare.empty()) {
        items_ = new std::vector<Canvas*>();
    } else {
        items_ = spare.back().release();
        spare.pop_back();
    }
}

Canvas::List::~List() {
    if (items_ != nullptr) {
        items_->clear();
        SpareLists().emplace_back(items_);
    }
}

Canvas::List Canvas::ActiveCanvases() {
    List list;
    std::vector<Canvas*>& out = *list.items_;
    std::ranges::copy_if(Enabled(), std::back_inserter(out), [](const Canvas* c) { return c->isLayer(); });
    const auto drawsAfter = [](const Canvas& a, const Canvas& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder
                                                : a.enableSerial_ > b.enableSerial_;
    };
    // Insertion sort: stable and without a buffer (std::stable_sort may take one); there are few layers.
    for (std::size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        std::size_t j = i;
        for (; j > 0 && drawsAfter(*out[j - 1], *c); --j) {
            out[j] = out[j - 1];
        }
        out[j] = c;
    }
    return list;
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
