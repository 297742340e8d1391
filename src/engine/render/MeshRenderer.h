#pragma once
// MeshRenderer: draws a mesh with a material at its object's transform, for every camera that sees the
// object's layer. The material belongs to this renderer: changing its colour changes only this object.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshRenderer : public Component {
public:
    /// The shape; may be shared by many renderers; nothing is drawn while null.
    std::shared_ptr<Mesh> mesh;
    /// This renderer's own surface; change it freely at run time.
    Material material;

    /// A renderer without a mesh (set `mesh` before it draws).
    MeshRenderer() = default;
    /// A renderer of the mesh with the material.
    MeshRenderer(std::shared_ptr<Mesh> shape, Material look)
        : mesh(std::move(shape)), material(std::move(look)) {}

    /// Registers with the renderer.
    void OnEnable() override;
    /// Unregisters from the renderer.
    void OnDisable() override;
};

} // namespace engine
