#pragma once
// Canvas: the root of a UI tree, scaled so the reference screen (1080 × 1920) fits the real one.
//
// Overlay mode draws in screen pixels over everything: the canvas's world space is pixels from the screen's
// bottom-left corner. Camera mode puts the canvas on a plane in front of a camera, scaled so the canvas
// height spans that camera's view: every UI object then has a world position in the camera's units, so 2D
// colliders on UI objects are hit by physics queries.
//
// A canvas on an object inside another canvas is nested: it takes its scale, mode and camera from the
// outermost (root) canvas and never moves or resizes its own object. A nested canvas with overrideSorting
// is a draw layer of its own: its subtree draws and is hit-tested at its sortingOrder, and the canvas above
// it skips that subtree. A nested canvas without overrideSorting draws as part of the canvas above it.
//
// Canvases know their UI without walking it: graphics and layout groups register themselves while enabled,
// and the objects' moves (reparenting, sibling order) and the coming and going of canvases and canvas
// groups advance one tree version. On first use after a change, every layer's draw list and every root's
// layout list is sorted again from those registries; between changes they are read as they stand.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

class Camera;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectTransform;

/// A graphic in a layer's draw list, with the canvas groups on its object and above it.
struct UIDrawEntry {
    Graphic* graphic = nullptr;
    /// Nearest first, in the order CanvasGroup walks them; disabled groups too (they are skipped on use).
    std::vector<const CanvasGroup*> groups;

    /// CanvasGroup::AllowsRaycasts for the graphic's object, read from the remembered groups.
    bool AllowsRaycasts() const;
};

enum class ECanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    ECanvasRenderMode renderMode = ECanvasRenderMode::ScreenSpaceOverlay;
    /// The camera of a camera canvas; may be empty (then the main camera is used).
    Ref<Camera> worldCamera;
    /// Distance of a camera canvas's plane in front of its camera, in world units.
    float planeDistance = 10.0f;
    /// Canvases draw in ascending order; the highest is on top and is hit first.
    int sortingOrder = 0;
    /// For a nested canvas: true makes its subtree a layer drawn at its own sortingOrder.
    bool overrideSorting = false;
    /// The screen the layout is made for.
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    /// 0 matches the reference width, 1 the height; values between blend them logarithmically.
    float matchWidthOrHeight = 0.5f;

    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Screen pixels per canvas unit (a nested canvas answers its root's).
    float scaleFactor() const;
    /// Fits a root canvas to the current screen (and camera); called by the UI system every frame. A
    /// nested canvas is left where its parent lays it out.
    void UpdateLayout();
    /// The outermost canvas on this object's ancestors, or this canvas when there is none.
    const Canvas& rootCanvas() const;
    /// True when a canvas sits on an ancestor object.
    bool isNested() const { return &rootCanvas() != this; }
    /// True when the canvas draws as a layer of its own: a root, or a nested canvas with overrideSorting.
    bool isLayer() const { return !isNested() || overrideSorting; }
    RectTransform& rectTransform() const;
    /// The camera the canvas is drawn and hit-tested with; nullptr for overlay canvases.
    Camera* EffectiveCamera() const;

    /// World point → screen pixels (identity for an overlay canvas).
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    /// Screen pixels → a world point on the canvas plane.
    glm::vec3 ScreenToWorld(glm::vec2 screen) const;

    /// A list of canvases in a buffer lent from a pool for as long as the list lives, and given back
    /// (emptied, its room kept) when it goes: taking one every frame allocates nothing once the pool has
    /// grown, and lists taken while another is walked get buffers of their own. The list is a snapshot:
    /// canvases enabled or disabled while it is walked do not change it.
    class List {
    public:
        List();
        ~List();
        List(List&& other) noexcept : items_(other.items_) { other.items_ = nullptr; }
        List(const List&) = delete;
        List& operator=(const List&) = delete;
        List& operator=(List&&) = delete;

        auto begin() const { return items_->cbegin(); }
        auto end() const { return items_->cend(); }
        auto rbegin() const { return items_->crbegin(); }
        auto rend() const { return items_->crend(); }
        std::size_t size() const { return items_->size(); }
        bool empty() const { return items_->empty(); }
        Canvas* operator[](std::size_t i) const { return (*items_)[i]; }

    private:
        friend class Canvas;
        std::vector<Canvas*>* items_;
    };
    /// Every enabled canvas that is a draw layer, in the order they draw (ascending sortingOrder, then
    /// enabling order).
    static List ActiveCanvases();
    /// The canvas an object's UI belongs to (the nearest Canvas up the hierarchy), or nullptr.
    static Canvas* Of(const GameObject& object);
    /// The draw layer an object's UI draws in (the nearest enabled layer canvas up the hierarchy), or
    /// nullptr.
    static Canvas* LayerOf(const GameObject& object);

    /// The enabled graphics this canvas draws as a layer, in draw order (parents before children, siblings
    /// and components in order), without the subtrees of nested layers. Empty for a canvas that is not an
    /// enabled layer. Entries may have been destroyed since (Destroy is deferred): check before use.
    const std::vector<UIDrawEntry>& DrawEntries() const;
    /// The enabled layout groups under this root canvas, parents first; empty for a nested canvas.
    const std::vector<LayoutGroup*>& LayoutGroups() const;
    /// Records that the UI tree changed: a graphic, layout group, canvas or canvas group came or went, or
    /// an object moved in the hierarchy. The draw and layout lists are sorted again on their next use.
    static void NoteTreeChanged();
    /// Advances on every NoteTreeChanged; what is remembered at one version holds until the next.
    static std::uint64_t treeVersion();

private:
    /// Sorts the registries into the canvases' lists again when the tree changed since the last time.
    static void EnsureListsCurrent();
    static void RebuildLists();

    float scaleFactor_ = 1.0f;
    std::uint64_t enableSerial_ = 0;
    // Remembered at a tree version: the root above, and the lists of the last sort.
    mutable const Canvas* root_ = nullptr;
    mutable std::uint64_t rootVersion_ = 0;
    std::vector<UIDrawEntry> drawEntries_;
    std::vector<LayoutGroup*> layoutGroups_;
    // What the last sort assumed of this canvas; a change is noticed on the next use.
    bool sortedOverride_ = false;
    bool sortedDestroyed_ = false;
};

} // namespace engine
