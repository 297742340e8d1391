#pragma once
// Graphic: the base of everything a canvas draws (images, texts). It is also what pointer raycasts hit.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class RectTransform;
class SpriteBatch;
class FontLibrary;

/// Where a canvas draws: a batch in the canvas's world space (pixels for an overlay canvas).
struct UIDrawContext {
    SpriteBatch& batch;
    FontLibrary& fonts;
    /// World units per canvas unit (the canvas's scale): texts are laid out at their on-screen size.
    float worldPerUnit = 1.0f;
    /// Screen pixels per canvas unit: glyphs are rasterised at their on-screen pixel size.
    float pixelsPerUnit = 1.0f;
};

/// While enabled, a graphic is in the registry the canvases sort their draw lists from; a subclass that
/// overrides OnEnable or OnDisable calls the base.
class Graphic : public Component {
public:
    ~Graphic() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Straight RGBA, 0..1; the alpha is multiplied by the canvas groups above.
    glm::vec4 color{1.0f};
    /// When false, pointer raycasts pass through this graphic.
    bool raycastTarget = true;
    /// Multiplied into the colour by controls (a button's pressed or disabled tint); white for none.
    glm::vec4 tint{1.0f};

    RectTransform& rectTransform() const;
    /// The colour after every canvas group's alpha.
    glm::vec4 EffectiveColor() const;
    /// Appends this graphic's quads to the canvas's batch.
    virtual void Draw(UIDrawContext& context) = 0;
    /// True when a screen point hits this graphic (its rectangle, unless a subclass narrows it).
    virtual bool HitTest(glm::vec2 screenPoint) const;
    /// Sets the alpha of `color` (the fade tweens' setter).
    void SetAlpha(float alpha) { color.a = alpha; }
    /// The canvas this graphic belongs to (Canvas::Of), remembered until the UI tree changes; nullptr when
    /// there is none.
    const Canvas* canvas() const;

    /// Every enabled graphic, in no particular order.
    static const std::vector<Graphic*>& EnabledGraphics();

private:
    std::size_t enabledIndex_ = SIZE_MAX; // the place in the enabled registry, kept by it; SIZE_MAX when out
    mutable const Canvas* canvas_ = nullptr;
    mutable std::uint64_t canvasVersion_ = 0;
};

} // namespace engine
