// FurnitureMeshes: what each kind offers the bottle to land on (the room tool plans with the same tops, see
// tools/bottle/pieces.py), that pieces stay on their footprint, that the shared shapes face outwards, and
// that sharing never keeps a mesh alive on its own.
#include "bottle/FurnitureMeshes.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <optional>

namespace bottle_tests {
namespace {

using bottle::EFurnitureSlot;
using bottle::FurnitureDesign;
using bottle::FurnitureMeshes;
using bottle::FurniturePart;

/// The highest solid that reaches the bottle's plane (z = 0, the bottle 0.36 deep): what it lands on.
std::optional<bottle::FurnitureSolid> LandingSolid(const FurnitureDesign& design) {
    std::optional<bottle::FurnitureSolid> best;
    for (const bottle::FurnitureSolid& s : design.solids) {
        if (std::abs(s.centre.z) - s.size.z * 0.5f > 0.18f) {
            continue;
        }
        if (!best || s.centre.y + s.size.y * 0.5f > best->centre.y + best->size.y * 0.5f) {
            best = s;
        }
    }
    return best;
}

TEST(FurnitureMeshes, EachKindOffersTheTopTheRoomToolPlansWith) {
    struct Case {
        const char* kind;
        glm::vec3 size;
        float top;  // the landing solid's top
        float left; // and its x extent
        float right;
    };
    const Case cases[] = {
        {"table", {2.0f, 1.0f, 1.0f}, 1.0f, -1.0f, 1.0f},
        {"stool", {0.9f, 1.2f, 0.9f}, 1.2f, -0.45f, 0.45f},
        // The back stands on the wall side, out of the bottle's plane: the seat is what it meets.
        {"chair", {0.9f, 1.8f, 0.9f}, 0.9f, -0.45f, 0.45f},
        {"sofa", {2.6f, 1.3f, 1.1f}, 1.3f * 0.68f, -1.3f, -1.3f + 0.28f},
        {"bed", {3.0f, 1.3f, 1.6f}, 1.3f, -1.5f, -1.38f},
        {"shelf", {1.8f, 1.4f, 0.8f}, 1.4f, -0.9f, 0.9f},
        {"plank", {1.8f, 0.1f, 0.7f}, 0.1f, -0.9f, 0.9f},
        {"cabinet", {1.6f, 1.2f, 0.8f}, 1.2f, -0.8f, 0.8f},
        {"lamp", {0.6f, 1.4f, 0.6f}, 1.4f, -0.24f, 0.24f},
        {"toaster", {0.8f, 0.5f, 0.5f}, 0.5f, -0.4f, 0.4f},
        {"skateboard", {1.4f, 0.2f, 0.5f}, 0.195f, -0.7f, 0.7f},
        {"loudspeaker", {0.8f, 1.2f, 0.7f}, 1.2f, -0.4f, 0.4f},
        {"microwave", {1.1f, 0.65f, 0.7f}, 0.65f, -0.55f, 0.55f},
        {"cleaner", {0.9f, 0.9f, 0.6f}, 0.9f * 0.55f + 0.05f, -0.45f, 0.45f},
        {"cleanerhand", {0.6f, 0.2f, 0.6f}, 0.2f, -0.3f, 0.3f},
        {"candymachine", {0.8f, 1.1f, 0.8f}, 1.1f, -0.32f, 0.32f},
        {"block", {1.0f, 1.0f, 1.0f}, 1.0f, -0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::optional<bottle::FurnitureSolid> solid =
            LandingSolid(FurnitureMeshes::Design(c.kind, c.size));
        ASSERT_TRUE(solid);
        EXPECT_NEAR(solid->centre.y + solid->size.y * 0.5f, c.top, 1e-4f);
        EXPECT_NEAR(solid->centre.x - solid->size.x * 0.5f, c.left, 1e-4f);
        EXPECT_NEAR(solid->centre.x + solid->size.x * 0.5f, c.right, 1e-4f);
    }
    // Wall dressing and rugs stop nothing: a bottle falling on a rug still meets the floor.
    for (const char* kind : {"window", "picture", "rug", "door"}) {
        EXPECT_TRUE(FurnitureMeshes::Design(kind, FurnitureMeshes::DefaultSize(kind)).solids.empty()) << kind;
    }
}

TEST(FurnitureMeshes, PiecesStayOnTheirFootprintAndAboveTheFloor) {
    for (const std::string& kind : FurnitureMeshes::Kinds()) {
        const glm::vec3 usual = FurnitureMeshes::DefaultSize(kind);
        for (const glm::vec3 size : {usual, usual * glm::vec3(1.6f, 0.7f, 1.2f)}) {
            SCOPED_TRACE(kind);
            const FurnitureDesign design = FurnitureMeshes::Design(kind, size);
            ASSERT_FALSE(design.empty());
            // Sills, handles and knobs may stand a little proud of the footprint.
            const float slack = 0.12f;
            auto inside = [&](glm::vec3 centre, glm::vec3 extent) {
                const glm::vec3 lo = centre - extent * 0.5f;
                const glm::vec3 hi = centre + extent * 0.5f;
                return lo.x >= -size.x * 0.5f - slack && hi.x <= size.x * 0.5f + slack &&
                       lo.z >= -size.z * 0.5f - slack && hi.z <= size.z * 0.5f + slack && lo.y >= -0.07f;
            };
            for (const FurniturePart& part : design.parts) {
                EXPECT_TRUE(inside(part.centre, part.size))
                    << "part at " << part.centre.x << "," << part.centre.y;
                EXPECT_GT(std::min({part.size.x, part.size.y, part.size.z}), 0.0f);
            }
            for (const bottle::FurnitureSolid& solid : design.solids) {
                EXPECT_TRUE(inside(solid.centre, solid.size));
            }
        }
    }
}

/// True when every triangle of the mesh faces away from the point (a closed convex shape around it).
bool FacesOutwardFrom(const engine::Mesh& mesh, glm::vec3 centre) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        const glm::vec3 wound = glm::cross(b - a, c - a);
        const glm::vec3 away = (a + b + c) / 3.0f - centre;
        const glm::vec3 normal = mesh.vertices[mesh.indices[i]].normal;
        if (glm::dot(wound, away) <= 0.0f || glm::dot(normal, away) <= 0.0f) {
            return false;
        }
    }
    return !mesh.indices.empty();
}

TEST(FurnitureMeshes, SharedShapesFaceOutwardsSoCullingKeepsTheirOutside) {
    struct Case {
        FurniturePart::Shape shape;
        int segments;
        float taper;
    };
    for (const Case& c :
         {Case{FurniturePart::Shape::Box, 4, 1.0f}, Case{FurniturePart::Shape::Prism, 3, 1.0f},
          Case{FurniturePart::Shape::Prism, 10, 0.62f}, Case{FurniturePart::Shape::Prism, 7, 0.05f}}) {
        FurniturePart part;
        part.shape = c.shape;
        part.segments = c.segments;
        part.taper = c.taper;
        const auto mesh = FurnitureMeshes::UnitMesh(part);
        ASSERT_TRUE(mesh);
        EXPECT_TRUE(FacesOutwardFrom(*mesh, glm::vec3(0.0f))) << c.segments << " sides, taper " << c.taper;
        EXPECT_LE(mesh->BoundsMax().y, 0.5f + 1e-5f);
        EXPECT_GE(mesh->BoundsMin().y, -0.5f - 1e-5f);
    }
    // A merged slot: a lamp's shade (a tapered prism) around its own centre, at the top of the lamp.
    const auto shade = FurnitureMeshes::SlotMesh("lamp", {0.6f, 2.0f, 0.6f}, EFurnitureSlot::Main);
    ASSERT_TRUE(shade);
    EXPECT_TRUE(FacesOutwardFrom(*shade, {0.0f, 2.0f - 0.225f, 0.0f}));
    EXPECT_NEAR(shade->BoundsMax().y, 2.0f, 1e-4f);
}

TEST(FurnitureMeshes, ShapesAreSharedWhileHeldAndFreedWithTheirLastHolder) {
    FurniturePart part;
    part.shape = FurniturePart::Shape::Prism;
    part.segments = 9;
    auto first = FurnitureMeshes::UnitMesh(part);
    auto second = FurnitureMeshes::UnitMesh(part);
    EXPECT_EQ(first, second) << "one mesh for every part of the shape: one instanced draw";
    auto table = FurnitureMeshes::SlotMesh("table", {1.8f, 1.0f, 1.0f}, EFurnitureSlot::Main);
    EXPECT_EQ(table, FurnitureMeshes::SlotMesh("table", {1.8f, 1.0f, 1.0f}, EFurnitureSlot::Main));
    EXPECT_NE(table, FurnitureMeshes::SlotMesh("table", {2.0f, 1.0f, 1.0f}, EFurnitureSlot::Main));
    // Meshes hold GPU objects: the cache must not keep one beyond its renderers.
    const std::weak_ptr<engine::Mesh> watch = first;
    const std::weak_ptr<engine::Mesh> watchTable = table;
    first.reset();
    second.reset();
    table.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(watchTable.expired());
}

TEST(FurnitureMeshes, AnUnknownKindHasNothing) {
    EXPECT_FALSE(FurnitureMeshes::IsKind("sofabed"));
    EXPECT_TRUE(FurnitureMeshes::Design("sofabed", glm::vec3(1.0f)).empty());
    EXPECT_EQ(FurnitureMeshes::SlotMesh("sofabed", glm::vec3(1.0f), EFurnitureSlot::Main), nullptr);
    // A slot the kind does not use has no mesh: a block is all main colour.
    EXPECT_EQ(FurnitureMeshes::SlotMesh("block", glm::vec3(1.0f), EFurnitureSlot::Trim), nullptr);
}

} // namespace
} // namespace bottle_tests
