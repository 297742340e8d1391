#pragma once
// BoxCollider2D: a rectangle centred on the offset; rotated and scaled with its object.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(const glm::vec2& size = {1.0f, 1.0f}) : size_(size) {}

    /// Width and height in the object's local units, before scaling.
    glm::vec2 size() const { return size_; }
    void SetSize(const glm::vec2& size);

protected:
    void BuildShapes(const Affine2D& toBody, const ShapeSink& sink) const override;

private:
    glm::vec2 size_;
};

} // namespace engine
