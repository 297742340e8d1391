// The basic help raises the tray's first shape above its dimming while it shows, and puts it back after.
#include "PuzzWorld.h"

#include "blockpuzzle/HelpClassic.h"

#include "engine/ui/Graphic.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using blockpuzzle::GameMode;
using puzz_test::PuzzWorld;

class HelpRaiseTest : public PuzzWorld {
protected:
    void SetUp() override {
        skipHelp = false;
        PuzzWorld::SetUp();
    }

    /// Every drawn graphic, layer after layer, in draw order.
    static std::vector<const engine::Graphic*> Drawn() {
        std::vector<const engine::Graphic*> out;
        for (engine::Canvas* layer : engine::Canvas::ActiveCanvases()) {
            for (engine::Graphic* g : engine::UISystem::DrawOrder(*layer)) {
                out.push_back(g);
            }
        }
        return out;
    }
    /// The place in the draw order of an object's first graphic (its own or a descendant's); -1 if not drawn.
    static long DrawIndex(const engine::GameObject& object) {
        const auto drawn = Drawn();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            for (const engine::Transform* t = &drawn[i]->transform(); t != nullptr; t = t->parent()) {
                if (&t->gameObject() == &object) {
                    return static_cast<long>(i);
                }
            }
        }
        return -1;
    }
    engine::GameObject& Dimming() {
        engine::GameObject* dim = FindIn("Help-Classic", "BlackLay");
        EXPECT_NE(dim, nullptr);
        return *dim;
    }
};

TEST_F(HelpRaiseTest, TheFirstShapeDrawsAboveTheDimmingUntilItIsTouched) {
    StartMode(GameMode::CLASSIC);
    ASSERT_THAT(Stack(), testing::ElementsAre("GamePlay", "Help-Classic"));
    engine::GameObject& first = TrayShape(0)->gameObject();
    engine::GameObject& second = TrayShape(1)->gameObject();
    EXPECT_LT(DrawIndex(first), DrawIndex(Dimming())) << "not raised before the hand starts";

    StepSeconds(1.2);
    auto* help = Find("Help-Classic")->GetComponent<blockpuzzle::HelpClassic>();
    ASSERT_NE(help->RaisedCanvas(), nullptr);
    EXPECT_EQ(engine::Canvas::LayerOf(first), help->RaisedCanvas());
    EXPECT_EQ(help->RaisedCanvas()->sortingOrder, 3);
    EXPECT_GT(DrawIndex(first), DrawIndex(Dimming())) << "the shape to drag is bright";
    EXPECT_LT(DrawIndex(second), DrawIndex(Dimming())) << "the other shapes stay dimmed";
    EXPECT_LT(DrawIndex(Dimming()), DrawIndex(*Find("Hand")));
    EXPECT_LT(DrawIndex(*Find("Hand")), DrawIndex(first)) << "the hand never hides the shape";
    // The raised shape keeps its place and size on the screen, so the press still lands on it.
    const glm::vec2 centre = Centre(first.transform());
    EXPECT_EQ(&engine::UISystem::RaycastTopmost(centre)->gameObject(), &first);

    // Touching it closes the help and gives the shape back to the screen's canvas.
    engine::Input::InjectPointerDown(centre);
    Step();
    EXPECT_THAT(Stack(), testing::ElementsAre("GamePlay"));
    EXPECT_EQ(first.GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(engine::Canvas::LayerOf(first), engine::Canvas::Of(Play()->gameObject()));
    engine::Input::InjectPointerUp(centre);
    Step();
}

TEST_F(HelpRaiseTest, AWindowOverTheHelpCoversTheRaisedShapeToo) {
    StartMode(GameMode::CLASSIC);
    StepSeconds(1.2);
    engine::GameObject& first = TrayShape(0)->gameObject();
    Click("btn-pause");
    ASSERT_THAT(Stack(), testing::ElementsAre("GamePlay", "Help-Classic", "Paused"));
    Step();
    EXPECT_LT(DrawIndex(first), DrawIndex(*FindIn("Paused", "BlackLay"))) << "under the pause window";
    EXPECT_NE(&engine::UISystem::RaycastTopmost(Centre(first.transform()))->gameObject(), &first);

    ClickIn("Paused", "btn-close");
    Step();
    ASSERT_THAT(Stack(), testing::ElementsAre("GamePlay", "Help-Classic"));
    EXPECT_GT(DrawIndex(first), DrawIndex(Dimming()));

    // Leaving the game while the help shows leaves no raised layer behind in the rebuilt scene.
    Click("btn-pause");
    Click("btn-home");
    Step(2);
    for (const engine::Canvas* layer : engine::Canvas::ActiveCanvases()) {
        EXPECT_FALSE(layer->isNested()) << layer->gameObject().name();
    }
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(HelpRaiseTest, AShapeThatAlreadyHadACanvasGetsItsSortingBack) {
    StartMode(GameMode::CLASSIC);
    engine::GameObject& first = TrayShape(0)->gameObject();
    auto* own = first.AddComponent<engine::Canvas>();
    own->sortingOrder = -2;
    StepSeconds(1.2);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, 3);
    Drag(0, 0, 0, false);
    EXPECT_THAT(Stack(), testing::ElementsAre("GamePlay"));
    EXPECT_FALSE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, -2);
    EXPECT_EQ(first.GetComponent<engine::Canvas>(), own);
}

} // namespace
