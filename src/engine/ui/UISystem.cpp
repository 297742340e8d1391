#include "engine/ui/UISystem.h"

#include "engine/anim/PropertyRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
/// True when the object, below a layer's root, carries an enabled canvas that draws as a layer of its own.
/// Every canvas there is nested, so it is a layer exactly when it overrides the sorting.
bool StartsLayer(const GameObject& object) {
    for (const Canvas* canvas : object.GetComponents<Canvas>()) {
        if (canvas->isActiveAndEnabled() && canvas->overrideSorting) {
            return true;
        }
    }
    return false;
}

/// The graphics of the object's subtree in draw order, leaving out the subtrees of nested layers (they
/// draw at their own order).
void Collect(const GameObject& object, std::vector<Graphic*>& out, bool isLayerRoot = false) {
    if (!object.activeInHierarchy() || object.IsDestroyed() || (!isLayerRoot && StartsLayer(object))) {
        return;
    }
    for (const auto& c : object.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g != nullptr && g->isActiveAndEnabled()) {
            out.push_back(g);
        }
    }
    for (const Transform* child : object.transform().children()) {
        Collect(child->gameObject(), out);
    }
}

/// True for a listed graphic that is still drawn: Destroy marks an object at once but tears it down at the
/// end of the frame, and a destroyed object's subtree is left out from the moment it is marked.
bool Drawable(const Graphic& g) {
    return g.isActiveAndEnabled() && !g.gameObject().IsDestroyed();
}

std::optional<RaycastHit> GraphicRaycast(glm::vec2 screen) {
    if (Graphic* g = UISystem::RaycastTopmost(screen)) {
        return RaycastHit{&g->gameObject(), g->transform().position()};
    }
    return std::nullopt;
}

/// What animator controllers may drive on UI objects.
void RegisterAnimatedProperties() {
    PropertyRegistry::Register("alpha", EPropertyKind::Float, [](GameObject& object, const PropertyValue& v) {
        if (auto* group = object.GetComponent<CanvasGroup>()) {
            group->alpha = v.number.x;
        } else if (auto* graphic = object.GetComponent<Graphic>()) {
            graphic->color.a = v.number.x;
        }
    });
    PropertyRegistry::Register("color", EPropertyKind::Vec4, [](GameObject& object, const PropertyValue& v) {
        if (auto* graphic = object.GetComponent<Graphic>()) {
            graphic->color = v.number;
        }
    });
    PropertyRegistry::Register("sizeDelta", EPropertyKind::Vec2,
                               [](GameObject& object, const PropertyValue& v) {
                                   if (auto* rt = dynamic_cast<RectTransform*>(&object.transform())) {
                                       rt->SetSizeDelta(glm::vec2(v.number));
                                   }
                               });
}

bool& Installed() {
    static bool installed = false;
    return installed;
}
} // namespace

void UISystem::Install() {
    EventSystem::Install();
    PlayerLoop::AddSystem(EPlayerLoopPhase::Input, "ui-layout", [] { UpdateLayouts(); });
    EventSystem::SetRaycaster(ERaycasterOrder::UI, GraphicRaycast);
    if (Installed()) {
        return;
    }
    Installed() = true;
    RegisterAnimatedProperties();
    Renderer::AddOverlayHook([](ScreenDrawList& list) {
        for (Canvas* canvas : Canvas::ActiveCanvases()) {
            if (canvas->EffectiveCamera() == nullptr) {
                DrawCanvas(*canvas, list.batch(), list.fonts());
            }
        }
    });
    Renderer::AddCameraHook([](const Camera& camera, SpriteBatch& batch) {
        for (Canvas* canvas : Canvas::ActiveCanvases()) {
            if (canvas->EffectiveCamera() == &camera) {
                DrawCanvas(*canvas, batch, FontLibrary::Default());
            }
        }
    });
}

void UISystem::UpdateLayouts() {
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        if (canvas->isNested()) {
            continue; // laid out with its root canvas
        }
        canvas->UpdateLayout();
        // Parents first, so a nested group sees its final size. Rebuilding moves no object in the
        // hierarchy, so the list stays as it is while it is walked.
        for (LayoutGroup* group : canvas->LayoutGroups()) {
            if (group->isActiveAndEnabled() && !group->IsDestroyed()) {
                group->RebuildIfChanged();
            }
        }
    }
}

std::vector<Graphic*> UISystem::DrawOrder(const Canvas& canvas) {
    std::vector<Graphic*> out;
    if (!canvas.isActiveAndEnabled() || !canvas.isLayer()) {
        Collect(canvas.gameObject(), out, true); // no layer keeps a list for it: walk its subtree
        return out;
    }
    for (const UIDrawEntry& entry : canvas.DrawEntries()) {
        if (Drawable(*entry.graphic)) {
            out.push_back(entry.graphic);
        }
    }
    return out;
}

void UISystem::DrawCanvas(Canvas& canvas, SpriteBatch& batch, FontLibrary& fonts) {
    UIDrawContext context{batch, fonts, 1.0f, canvas.scaleFactor()};
    for (Graphic* g : DrawOrder(canvas)) {
        g->Draw(context);
    }
}

Graphic* UISystem::RaycastTopmost(glm::vec2 screenPoint) {
    const auto canvases = Canvas::ActiveCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const auto& entries = (*it)->DrawEntries();
        for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
            Graphic& g = *e->graphic;
            if (g.raycastTarget && Drawable(g) && e->AllowsRaycasts() && g.HitTest(screenPoint)) {
                return &g;
            }
        }
    }
    return nullptr;
}

} // namespace engine
