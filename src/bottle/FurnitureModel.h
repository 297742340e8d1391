#pragma once
// FurnitureModel: a piece of furniture of a kind (table, sofa, toaster, …; see FurnitureMeshes) and size,
// built when the object wakes. Each part becomes a child "Part" drawing the shared unit shape scaled to
// it, in the colour of its slot (main, accent or trim). When the object has a MeshRenderer of its own the
// main-colour parts are merged onto it instead, so other components may refer to one renderer (to light a
// lamp's shade, say). When `solid`, the first solid box becomes a box collider on the object itself (unless
// it has a collider already: a trigger, a toast's own box) and each further one a child "Solid" with a box
// collider; children take the object's layer, the solids its tag too.
#include "bottle/FurnitureMeshes.h"

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace bottle {

class FurnitureModel : public engine::Component {
public:
    std::string kind = "block";
    /// Width (x), height (y) and depth (z) in metres; zero takes the kind's usual size.
    glm::vec3 size{0.0f};
    glm::vec4 colour{0.91f, 0.66f, 0.49f, 1.0f};
    glm::vec4 accent{0.71f, 0.45f, 0.29f, 1.0f};
    glm::vec4 trim{0.25f, 0.25f, 0.3f, 1.0f};
    bool solid = true;

    void Awake() override;

    /// The size it is built at (the kind's usual size when `size` is zero).
    glm::vec3 BuiltSize() const;
    glm::vec4 SlotColour(EFurnitureSlot slot) const;

private:
    void AddLooks(const FurnitureDesign& design, glm::vec3 built);
    void AddPart(const FurniturePart& part);
    void AddSolids(const FurnitureDesign& design);
    bool built_ = false;
};

} // namespace bottle
