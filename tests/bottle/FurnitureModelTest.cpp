// FurnitureModel in a built template: a part per child drawing the shared shape in its slot's colour, the
// main colour on the object's own renderer when it has one, solids that take the object's layer and tag,
// and a kind the game does not know refused with its line.
#include "BottleWorld.h"

#include "bottle/BottleComponents.h"
#include "bottle/FurnitureModel.h"

#include "engine/data/Prefab.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace bottle_tests {
namespace {

using engine::GameObject;

// Builds pieces from prefab text and compares the child objects they get with what
// FurnitureMeshes::Design returns for the same kind and size, so most expectations follow the
// design instead of repeating its numbers.
class FurnitureModelTest : public BottleWorld {
protected:
    // Component types are registered before a test calls Build, because the prefab text names them
    // by string.
    void SetUp() override {
        BottleWorld::SetUp();
        bottle::RegisterBottleComponents();
        LoadScene([](engine::Scene&) {});
    }
    static GameObject* Build(const std::string& text, std::string& error) {
        // The refusal test looks for this file name in front of the line number, so the two must
        // change together.
        const auto read = engine::Prefab::Read(text, "Piece.prefab.json");
        if (!read.prefab) {
            // A read failure carries its reason in the result, while Instantiate gets the
            // reference itself; either way the caller finds the reason in error.
            error = read.error;
            return nullptr;
        }
        return read.prefab->Instantiate(nullptr, error);
    }
    // Searches direct children only and keeps their order, which the table test needs to pair
    // child i with design part i.
    static std::vector<GameObject*> Children(GameObject& object, const std::string& name) {
        std::vector<GameObject*> out;
        for (engine::Transform* child : object.transform().children()) {
            if (child->gameObject().name() == name) {
                out.push_back(&child->gameObject());
            }
        }
        return out;
    }
};

TEST_F(FurnitureModelTest, APieceDrawsEachPartInItsSlotsColourAndCollidesWithItsSolids) {
    std::string error;
    GameObject* table = Build(R"({"name": "Table", "tag": "Toaster", "layer": "Ground", "components": [
        {"type": "FurnitureModel", "fields": {"kind": "table", "size": [1.8, 1.0, 1.0],
                                              "colour": "#FF0000", "accent": "#00FF00"}}]})",
                              error);
    ASSERT_NE(table, nullptr) << error;
    const bottle::FurnitureDesign design = bottle::FurnitureMeshes::Design("table", {1.8f, 1.0f, 1.0f});
    const std::vector<GameObject*> parts = Children(*table, "Part");
    // Stops here on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(parts.size(), design.parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto* renderer = parts[i]->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // Compares identity, not content: the part must hold the shared mesh itself, not an equal
        // copy.
        EXPECT_EQ(renderer->mesh, bottle::FurnitureMeshes::UnitMesh(design.parts[i]));
        // A part outside the Main slot is expected in the accent colour. "#FF0000" has no alpha
        // digits and reads as opaque, (1, 0, 0, 1).
        const glm::vec4 expected = design.parts[i].slot == bottle::EFurnitureSlot::Main
                                       ? glm::vec4(1, 0, 0, 1)
                                       : glm::vec4(0, 1, 0, 1);
        EXPECT_EQ(renderer->material.colour, expected) << i;
        // The shared mesh has unit size, so the part's dimensions are applied as the child's
        // scale.
        EXPECT_EQ(parts[i]->transform().localScale(), design.parts[i].size);
        EXPECT_EQ(parts[i]->layer(), GROUND);
    }
    // The one solid is the object's own collider: hits reach the components on the piece.
    EXPECT_TRUE(Children(*table, "Solid").empty());
    const auto* top = table->GetComponent<engine::BoxCollider>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->size(), glm::vec3(1.8f, 0.1f, 1.0f));
    // A slab 0.1 thick centred at 0.95 spans 0.9 to 1.0, so its top is at the full height asked
    // for.
    EXPECT_NEAR(top->center().y, 0.95f, 1e-5f);
}

TEST_F(FurnitureModelTest, FurtherSolidsAreChildrenOnTheObjectsLayerWithItsTag) {
    std::string error;
    // A sofa has three solids (seat and arms); its object carries a trigger of its own already.
    GameObject* sofa = Build(R"({"name": "Sofa", "tag": "Toaster", "layer": "Ground", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true}},
        {"type": "FurnitureModel", "fields": {"kind": "sofa"}}]})",
                             error);
    ASSERT_NE(sofa, nullptr) << error;
    // The trigger already takes the place where a table's single solid would go, so all three
    // solids become children.
    EXPECT_EQ(sofa->GetComponents<engine::BoxCollider>().size(), 1u) << "the trigger alone";
    const std::vector<GameObject*> solids = Children(*sofa, "Solid");
    ASSERT_EQ(solids.size(), 3u);
    for (GameObject* solid : solids) {
        // A floor's collider stays a floor, a toast's stays a toast.
        EXPECT_EQ(solid->layer(), GROUND);
        EXPECT_EQ(solid->tag(), "Toaster");
        // Layer and tag are taken over from the object, but not the trigger flag of its own
        // collider.
        EXPECT_FALSE(solid->GetComponent<engine::BoxCollider>()->isTrigger());
    }
}

TEST_F(FurnitureModelTest, TheMainColourGoesOnTheObjectsOwnRendererAndASolidlessPieceStopsNothing) {
    std::string error;
    GameObject* lamp = Build(R"({"name": "Lamp", "components": [{"type": "MeshRenderer"},
        {"type": "FurnitureModel", "fields": {"kind": "lamp", "colour": "#FFFF00", "solid": false}}]})",
                             error);
    ASSERT_NE(lamp, nullptr) << error;
    const auto* own = lamp->GetComponent<engine::MeshRenderer>();
    // The JSON gives no size, so the kind's default applies. The renderer gets the merged mesh of
    // the whole Main slot, already in place and size, not a unit shape.
    EXPECT_EQ(own->mesh,
              bottle::FurnitureMeshes::SlotMesh("lamp", bottle::FurnitureMeshes::DefaultSize("lamp"),
                                                bottle::EFurnitureSlot::Main));
    EXPECT_EQ(own->material.colour, glm::vec4(1, 1, 0, 1));
    const bottle::FurnitureDesign design =
        bottle::FurnitureMeshes::Design("lamp", bottle::FurnitureMeshes::DefaultSize("lamp"));
    // Main parts are drawn by the object's own renderer, so only the other slots still need a
    // child each.
    const auto others = std::count_if(design.parts.begin(), design.parts.end(),
                                      [](const auto& p) { return p.slot != bottle::EFurnitureSlot::Main; });
    EXPECT_EQ(static_cast<long>(Children(*lamp, "Part").size()), others);
    EXPECT_TRUE(Children(*lamp, "Solid").empty());
}

TEST_F(FurnitureModelTest, AKindTheGameDoesNotKnowIsRefusedWithItsLineAndTheKinds) {
    std::string error;
    EXPECT_EQ(Build("{\"name\": \"Odd\",\n \"components\": [\n  {\"type\": \"FurnitureModel\", "
                    "\"fields\": {\"kind\": \"sofabed\"}}]}",
                    error),
              nullptr);
    EXPECT_NE(error.find("Piece.prefab.json:3"), std::string::npos) << error;
    // Only the start of the list is matched, so kinds added after "stool" do not disturb the test.
    EXPECT_NE(error.find("names no furniture kind 'sofabed' (expects one of table, stool,"),
              std::string::npos)
        << error;
}

} // namespace
} // namespace bottle_tests
