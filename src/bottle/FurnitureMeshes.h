#pragma once
// FurnitureMeshes: the low-poly pieces a room is furnished with, each drawn from a few boxes and flat-shaded
// prisms. A piece of a kind and size is described in its own frame: x along the level, y up from the floor
// (the piece stands on y = 0), z towards the back wall, centred on x and z. Its parts take one of three
// colours (main, accent, trim), so a piece is at most three meshes; the solid boxes are what the bottle can
// land on or bump into. A part is drawn as a unit box or prism scaled to it; the unit shapes are shared by
// every part while any renderer holds one, so all the furniture of a level takes a handful of instanced
// draw calls whatever its number of pieces.
#include "engine/render/Mesh.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bottle {

enum class EFurnitureSlot { Main = 0, Accent = 1, Trim = 2 };

/// One part: a box, or a prism (a cylinder of `segments` flat sides, narrowed to `taper` × its radius at
/// the far end) whose axis is `axis` ('x', 'y' or 'z'); `size` is the part's bounding box.
struct FurniturePart {
    enum class Shape { Box, Prism };
    Shape shape = Shape::Box;
    glm::vec3 centre{0.0f};
    glm::vec3 size{1.0f};
    EFurnitureSlot slot = EFurnitureSlot::Main;
    char axis = 'y';
    int segments = 8;
    float taper = 1.0f;
};

/// A box the piece collides with, in the piece's frame.
struct FurnitureSolid {
    glm::vec3 centre{0.0f};
    glm::vec3 size{1.0f};
};

struct FurnitureDesign {
    std::vector<FurniturePart> parts;
    std::vector<FurnitureSolid> solids;
    bool empty() const { return parts.empty(); }
};

class FurnitureMeshes {
public:
    /// Every kind a template may name, in the order messages list them.
    static const std::vector<std::string>& Kinds();
    static bool IsKind(std::string_view kind);
    /// The size a piece of the kind has when the template gives none.
    static glm::vec3 DefaultSize(std::string_view kind);
    /// The parts and solids of a piece; empty for an unknown kind. Sizes below 1 cm are taken as 1 cm.
    static FurnitureDesign Design(std::string_view kind, glm::vec3 size);
    /// The unit shape of a part (a cube, or a prism of radius 0.5 and height 1 along y, both centred),
    /// shared while any renderer holds it.
    static std::shared_ptr<engine::Mesh> UnitMesh(const FurniturePart& part);
    /// The mesh of the design's parts of one slot merged, shared with every other holder of the same piece;
    /// nullptr when the slot has no parts.
    static std::shared_ptr<engine::Mesh> SlotMesh(std::string_view kind, glm::vec3 size, EFurnitureSlot slot);
    /// Builds the mesh of one slot without sharing it.
    static std::shared_ptr<engine::Mesh> BuildSlotMesh(const FurnitureDesign& design, EFurnitureSlot slot,
                                                       const std::string& name);
};

} // namespace bottle
