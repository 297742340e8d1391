// A canvas inside another canvas: as its own sorted layer (overrideSorting) or as part of its parent.
#include "engine/ui/Button.h"

#include "support/UITestScene.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::ElementsAre;
using testing_support::UITest;

/// A screen with two windows: a back window holding a "Card", and a front window (a later sibling, so it
/// draws over the back one) that covers the card completely.
class NestedCanvasTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        back = Panel("Back", nullptr, {0, 0}, {800, 800});
        card = Panel("Card", &back->transform(), {0, 0}, {300, 300});
        cardLabel = Panel("CardLabel", &card->transform(), {0, 0}, {100, 100});
        front = Panel("Front", nullptr, {0, 0}, {900, 900});
        Step();
    }

    /// The names of every drawn graphic, layer after layer, in draw order.
    static std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (engine::Canvas* layer : engine::Canvas::ActiveCanvases()) {
            for (engine::Graphic* g : engine::UISystem::DrawOrder(*layer)) {
                names.push_back(g->gameObject().name());
            }
        }
        return names;
    }
    static std::string HitAt(glm::vec2 fromCentre) {
        engine::Graphic* g = engine::UISystem::RaycastTopmost(Screen(fromCentre));
        return g != nullptr ? g->gameObject().name() : "";
    }

    engine::Image* back = nullptr;
    engine::Image* card = nullptr;
    engine::Image* cardLabel = nullptr;
    engine::Image* front = nullptr;
};

TEST_F(NestedCanvasTest, AnOverridingCanvasDrawsAndIsHitAtItsOwnOrder) {
    ASSERT_THAT(Drawn(), ElementsAre("Back", "Card", "CardLabel", "Front"));
    ASSERT_EQ(HitAt({0, 0}), "Front");

    auto* layer = card->gameObject().AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 3;
    Step();
    EXPECT_THAT(Drawn(), ElementsAre("Back", "Front", "Card", "CardLabel"))
        << "the card's subtree leaves its parent canvas and draws once, above it";
    EXPECT_EQ(HitAt({0, 0}), "CardLabel");
    EXPECT_EQ(HitAt({120, 0}), "Card");
    EXPECT_EQ(HitAt({300, 0}), "Front") << "outside the card the parent canvas still answers";

    // An order below the parent's puts the card under everything of the parent.
    layer->sortingOrder = -1;
    EXPECT_THAT(Drawn(), ElementsAre("Card", "CardLabel", "Back", "Front"));
    EXPECT_EQ(HitAt({0, 0}), "Front");

    // Switching the override off or removing the canvas gives the card back to its parent's order.
    layer->sortingOrder = 3;
    layer->overrideSorting = false;
    EXPECT_THAT(Drawn(), ElementsAre("Back", "Card", "CardLabel", "Front"));
    layer->overrideSorting = true;
    engine::Destroy(layer);
    Step();
    EXPECT_THAT(Drawn(), ElementsAre("Back", "Card", "CardLabel", "Front"));
    EXPECT_EQ(HitAt({0, 0}), "Front");
}

TEST_F(NestedCanvasTest, ANestedCanvasKeepsItsLayoutAndInheritsTheRootsScale) {
    // A screen twice the reference: the root canvas scales by 2, and so must everything in the layer.
    engine::Renderer::SetHeadlessScreenSize({2160, 3840});
    Rect(card->gameObject()).SetAnchoredPosition({100, 50});
    auto* layer = card->gameObject().AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 3;
    Step(2);

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(layer->scaleFactor(), 2.0f);
    EXPECT_EQ(&layer->rootCanvas(), canvas);
    EXPECT_TRUE(layer->isNested());
    EXPECT_EQ(engine::Canvas::LayerOf(cardLabel->gameObject()), layer);
    EXPECT_EQ(engine::Canvas::LayerOf(front->gameObject()), canvas);
    // The card is not fitted to the screen like a root canvas: its rectangle and place stay.
    EXPECT_EQ(Rect(card->gameObject()).sizeDelta(), glm::vec2(300, 300));
    EXPECT_EQ(Rect(card->gameObject()).anchoredPosition(), glm::vec2(100, 50));
    const glm::vec2 centre = glm::vec2(Rect(card->gameObject()).WorldCenter());
    EXPECT_NEAR(centre.x, 1080 + 200, 0.01);
    EXPECT_NEAR(centre.y, 1920 + 100, 0.01);
    // Hit-testing in screen pixels agrees: the card's right edge is 150 units (300 pixels) from its centre.
    EXPECT_EQ(engine::UISystem::RaycastTopmost({1080 + 200 + 290, 1920 + 100})->gameObject().name(), "Card");
    EXPECT_EQ(engine::UISystem::RaycastTopmost({1080 + 200 + 310, 1920 + 100})->gameObject().name(), "Front");
}

TEST_F(NestedCanvasTest, APressReachesTheRaisedButtonOverTheWindowAboveIt) {
    auto* button = card->gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    Tap({0, 100});
    EXPECT_EQ(clicks, 0) << "covered by the front window";

    auto* layer = card->gameObject().AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 3;
    Step();
    Tap({0, 100});
    EXPECT_EQ(clicks, 1);

    // A disabled layer canvas no longer raises the card.
    layer->SetEnabled(false);
    Step();
    Tap({0, 100});
    EXPECT_EQ(clicks, 1);
}

} // namespace
