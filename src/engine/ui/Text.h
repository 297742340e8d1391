#pragma once
// Text: a UI label. The string is laid out once per change (glyphs come from the shared atlas), at the
// on-screen pixel size so it stays sharp; scale tweens stretch the laid-out quads instead of relaying out.
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>

namespace engine {

enum class ETextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    /// Glyph size in canvas units.
    int fontSize = 48;
    ETextAnchor alignment = ETextAnchor::MiddleCenter;
    /// Wrap lines at the rectangle's width; otherwise lines run past it.
    bool wrap = true;
    float lineSpacing = 1.0f;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    void Draw(UIDrawContext& context) override;
    /// The laid-out size in canvas units at the current canvas scale (for layouts and tests).
    glm::vec2 PreferredSize() const;

private:
    const TextLayout& Layout(FontLibrary& fonts, float pixelsPerUnit) const;

    std::string text_;
    struct CacheKey {
        std::string text;
        int pixelSize = 0;
        float wrapWidth = 0;
        ETextAlign align = ETextAlign::Left;
        float lineSpacing = 1;
        bool operator==(const CacheKey&) const = default;
    };
    mutable std::optional<CacheKey> cacheKey_;
    mutable TextLayout layout_;
};

} // namespace engine
