#pragma once
// SpriteRenderer: a flat sprite in its object's x–y plane, drawn by signed-distance shape (sharp at any
// size) or from an image file. Size is in local units before the transform's scale.
#include "engine/render/BatchedRenderer.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/Texture.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace engine {

class SpriteRenderer : public BatchedRenderer {
public:
    /// The signed-distance shape drawn.
    ESpriteShape shape = ESpriteShape::RoundedRect;
    /// Width and height in local units.
    glm::vec2 size{1.0f, 1.0f};
    /// Straight RGBA, 0..1; the games change it at run time.
    glm::vec4 colour{1.0f};
    /// Multiplied into colour when drawn: a run-time tint (a warning red) that keeps the colour an animator
    /// or a template gave. White leaves the colour as it is.
    glm::vec4 tint{1.0f};
    /// Corner radius (RoundedRect) or band thickness (Ring), in local units.
    float radius = 0.0f;
    /// How much of the shape shows (UI-style horizontal or radial fill).
    ESpriteFill fill = ESpriteFill::None;
    /// 0..1: the part of the shape the fill shows.
    float fillAmount = 1.0f;
    /// Horizontal: 0 from the left, 1 from the right. Radial: start angle, radians clockwise from up.
    float fillStart = 0.0f;
    /// Direction of a radial fill.
    bool fillClockwise = true;
    /// Mirrors the sprite left to right.
    bool flipX = false;
    /// Mirrors the sprite top to bottom.
    bool flipY = false;
    /// An image to show instead of a plain shape (the shape still cuts it); may be null.
    std::shared_ptr<Texture> texture;

    /// Shows the image file. Returns false and logs an error naming the file when it cannot be read
    /// (the sprite keeps its shape). Headless, the file is only checked, since nothing is drawn.
    bool SetImageFile(const std::string& path);
    /// The image file shown, or empty.
    const std::string& imageFile() const { return imageFile_; }

    /// Appends the sprite's quad.
    void Submit(SpriteBatch& batch, const Camera& camera) override;

    /// The quad this sprite draws for a local → world matrix (what Submit appends).
    SpriteQuad BuildQuad(const glm::mat4& localToWorld) const;

private:
    std::string imageFile_;
};

} // namespace engine
