#pragma once
// BatchedRenderer: the base of components drawn through a camera's sprite batch (sprites, lines,
// particles, spline shapes, world texts). While enabled it is registered with the Renderer, which sorts
// every camera's batched renderers by sorting order, then far to near, then by enabling order, and asks
// each to append its triangles. Subclasses that override OnEnable or OnDisable must call these.
#include "engine/core/Component.h"

#include <cstdint>

namespace engine {

class Camera;
class SpriteBatch;

class BatchedRenderer : public Component {
public:
    /// Higher orders draw later (on top); equal orders draw far to near.
    int sortingOrder = 0;

    /// Registers with the renderer.
    void OnEnable() override;
    /// Unregisters from the renderer.
    void OnDisable() override;

    /// Appends this frame's triangles for the camera. Called once per camera that sees the object's layer.
    virtual void Submit(SpriteBatch& batch, const Camera& camera) = 0;

    /// The order in which renderers of equal sorting order and distance draw (set on enabling).
    std::uint64_t enableSequence() const { return enableSequence_; }

private:
    friend class Renderer;
    std::uint64_t enableSequence_ = 0;
};

} // namespace engine
