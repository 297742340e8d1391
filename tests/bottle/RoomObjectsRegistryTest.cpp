// The room objects as prefab data: a template naming every one of them with its fields builds, its
// references land on their objects, it writes back and builds the same again; a bad look is refused with
// its line.
#include "BottleWorld.h"

#include "bottle/CleanerMover.h"
#include "bottle/HorizontalMover.h"
#include "bottle/RoomLamp.h"
#include "bottle/RoomObjectsRegistry.h"
#include "bottle/ShelfObject.h"
#include "bottle/SkateboardMover.h"
#include "bottle/VerticalMover.h"

#include "engine/data/Prefab.h"
#include "engine/render/MeshRenderer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace bottle_tests {
namespace {

using engine::GameObject;
using engine::Prefab;
using Json = nlohmann::ordered_json;

class RoomObjectsRegistryTest : public BottleWorld {
protected:
    // The component types are registered before a test reads a template that names them. The empty
    // scene then gives the built objects a place to live.
    void SetUp() override {
        BottleWorld::SetUp();
        bottle::RegisterRoomObjectComponents();
        LoadScene([](engine::Scene&) {});
    }
    static std::string FixtureText() {
        std::ifstream in(std::filesystem::path(MINIBOX_FIXTURES_DIR) / "prefabs" /
                         "RoomFurniture.prefab.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Building can fail in two stages, and both end in nullptr with the reason in error: reading
    // reports through its own result, which is copied here, while instantiating writes to error
    // directly.
    static GameObject* Build(const std::string& text, std::string& error) {
        const auto read = Prefab::Read(text, "RoomFurniture.prefab.json");
        if (!read.prefab) {
            error = read.error;
            return nullptr;
        }
        return read.prefab->Instantiate(nullptr, error);
    }
    // The path is relative to root and must exist, because the result of Find is dereferenced at
    // once.
    template <class T> static T* On(GameObject& root, const char* path) {
        return root.transform().Find(path)->gameObject().GetComponent<T>();
    }
};

TEST_F(RoomObjectsRegistryTest, ATemplateWithEveryRoomObjectBuildsWritesBackAndBuildsTheSame) {
    std::string error;
    GameObject* first = Build(FixtureText(), error);
    ASSERT_NE(first, nullptr) << error;

    // Values and references land where the template puts them.
    auto* shelf = first->GetComponent<bottle::ShelfObject>();
    // This has to stop the test on a mismatch, since the next lines index both entries.
    ASSERT_EQ(shelf->movers.size(), 2u);
    // The references are compared by address with the components found by path, so pointing at
    // another object of the same type would fail.
    EXPECT_EQ(shelf->movers[0].Get(), On<bottle::HorizontalMover>(*first, "Anchor/Board"));
    EXPECT_EQ(shelf->movers[1].Get(), On<bottle::VerticalMover>(*first, "Anchor/Lift"));
    auto* horizontal = On<bottle::HorizontalMover>(*first, "Anchor/Board");
    EXPECT_FLOAT_EQ(horizontal->maxX, 1.25f);
    EXPECT_EQ(horizontal->mode, bottle::GenericInteractive::Mode::Static);
    EXPECT_EQ(On<bottle::CleanerMover>(*first, "Anchor/Cleaner")->cleanerHand.Get(),
              first->transform().Find("Anchor/Cleaner/Hand"));
    EXPECT_EQ(On<bottle::SkateboardMover>(*first, "Skateboard")->destination.Get(),
              first->transform().Find("End"));
    auto* lamp = On<bottle::RoomLamp>(*first, "Lamp");
    EXPECT_EQ(lamp->lampOnMat.kind, engine::EMaterialKind::Unlit);
    EXPECT_EQ(lamp->lampOffMat.kind, engine::EMaterialKind::Lit);
    // The colour channel is a byte scaled to 0 to 1: 0xD9 is 217, and 217 / 255 is about 0.851.
    EXPECT_NEAR(lamp->lampOffMat.colour.r, 0xD9 / 255.0f, 1e-6f);
    EXPECT_EQ(lamp->lampMesh.Get(), On<engine::MeshRenderer>(*first, "Lamp/Shade"));

    // The round trip goes object, JSON, text, object, JSON. A field that is lost or altered on the
    // way back in shows up as a difference between the two dumps, and since ordered JSON keeps
    // insertion order, a changed order of keys fails as well.
    const Json written = Prefab::Write(*first);
    GameObject* second = Build(written.dump(1), error);
    ASSERT_NE(second, nullptr) << error << "\n" << written.dump(1);
    Json again = Prefab::Write(*second);
    EXPECT_EQ(written.dump(), again.dump());
    EXPECT_TRUE(ErrorLines().empty()) << testing::PrintToString(ErrorLines());
}

TEST_F(RoomObjectsRegistryTest, ABadLookIsRefusedWithItsLineAndWhatALookHolds) {
    struct Case {
        const char* look;
        const char* expected;
    };
    // The three looks are an unknown kind, an unknown key and a value that is not an object. The
    // first two errors must quote the offending word; a bare number has none, so its error must
    // name the field.
    const Case cases[] = {
        {R"({"kind": "Glowing", "colour": "#FFFFFF"})", "Glowing"},
        {R"({"colour": "#FFFFFF", "shine": 1})", "shine"},
        {R"(12)", "lampOnMat"},
    };
    for (const Case& c : cases) {
        // The line breaks inside the raw string matter: "fields" and the look stand on the third
        // line of the text, which is why the error must start with the file name and ":3:".
        // Reflowing this literal would change the expected line.
        const std::string text = std::string(R"({"name": "Lamp", "components": [
  {"type": "RoomLamp",
   "fields": {"lampOnMat": )") + c.look +
                                 "}}]}";
        std::string error;
        EXPECT_EQ(Build(text, error), nullptr) << c.look;
        EXPECT_THAT(error, testing::StartsWith("RoomFurniture.prefab.json:3:")) << c.look;
        EXPECT_THAT(error, testing::HasSubstr(c.expected)) << c.look;
    }
}

} // namespace
} // namespace bottle_tests
