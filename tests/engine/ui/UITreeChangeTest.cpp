// The canvases keep their draw, raycast and layout lists between changes: every way the UI tree can change
// must reach them, in the same frame a walk of the whole tree would have seen it.
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"

#include "support/UITestScene.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using testing::ElementsAre;
using testing_support::UITest;

/// The graphics of a layer as a walk of the tree finds them: depth first, leaving out destroyed and
/// inactive objects and the subtrees of nested canvases that sort on their own.
void WalkLayer(const engine::GameObject& object, bool isRoot, std::vector<std::string>& out) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) {
        return;
    }
    if (!isRoot) {
        for (const auto* c : object.GetComponents<engine::Canvas>()) {
            if (c->isActiveAndEnabled() && c->overrideSorting) {
                return;
            }
        }
    }
    for (const auto* g : object.GetComponents<engine::Graphic>()) {
        if (g->isActiveAndEnabled()) {
            out.push_back(g->gameObject().name());
        }
    }
    for (const engine::Transform* child : object.transform().children()) {
        WalkLayer(child->gameObject(), false, out);
    }
}

class UITreeChangeTest : public UITest {
public:
    void SetUp() override {
        UITest::SetUp();
        back = Panel("Back", nullptr, {0, 0}, {800, 800});
        card = Panel("Card", &back->transform(), {0, 0}, {300, 300});
        front = Panel("Front", nullptr, {0, 0}, {600, 600});
        Step();
        ASSERT_EQ(HitAt({0, 0}), "Front"); // the lists are built: what follows must update them
    }

    static std::string HitAt(glm::vec2 fromCentre) {
        engine::Graphic* g = engine::UISystem::RaycastTopmost(Screen(fromCentre));
        return g != nullptr ? g->gameObject().name() : "";
    }
    /// Every layer's draw list, as the canvases keep them.
    static std::vector<std::string> Kept() {
        std::vector<std::string> names;
        for (engine::Canvas* layer : engine::Canvas::ActiveCanvases()) {
            for (engine::Graphic* g : engine::UISystem::DrawOrder(*layer)) {
                names.push_back(g->gameObject().name());
            }
        }
        return names;
    }
    /// Every layer's graphics, as a walk of the tree finds them.
    static std::vector<std::string> Walked() {
        std::vector<std::string> names;
        for (engine::Canvas* layer : engine::Canvas::ActiveCanvases()) {
            WalkLayer(layer->gameObject(), true, names);
        }
        return names;
    }

    engine::Image* back = nullptr;
    engine::Image* card = nullptr;
    engine::Image* front = nullptr;
};

/// One change to the screen above, and the name the raycast must then answer at the centre.
struct TreeChange {
    const char* name;
    std::function<void(UITreeChangeTest&)> change;
    const char* hit;
};
std::ostream& operator<<(std::ostream& os, const TreeChange& c) {
    return os << c.name;
}

class ARaycastSeesTheChange : public UITreeChangeTest, public testing::WithParamInterface<TreeChange> {};

TEST_P(ARaycastSeesTheChange, InTheFrameOfTheChangeAndAfterIt) {
    GetParam().change(*this);
    EXPECT_EQ(HitAt({0, 0}), GetParam().hit) << "in the frame of the change";
    EXPECT_THAT(Kept(), testing::ContainerEq(Walked()));
    Step();
    EXPECT_EQ(HitAt({0, 0}), GetParam().hit) << "after the frame";
    EXPECT_THAT(Kept(), testing::ContainerEq(Walked()));
}

INSTANTIATE_TEST_SUITE_P(
    UITreeChange, ARaycastSeesTheChange,
    testing::Values(
        TreeChange{"CoveringWindowDeactivated",
                   [](UITreeChangeTest& w) { w.front->gameObject().SetActive(false); }, "Card"},
        TreeChange{"ItsGraphicDisabled", [](UITreeChangeTest& w) { w.front->SetEnabled(false); }, "Card"},
        // Torn down only at the end of the frame, but gone for the raycast at once.
        TreeChange{"ItsObjectDestroyed", [](UITreeChangeTest& w) { engine::Destroy(&w.front->gameObject()); },
                   "Card"},
        TreeChange{"NoLongerARaycastTarget", [](UITreeChangeTest& w) { w.front->raycastTarget = false; },
                   "Card"},
        TreeChange{"AGroupThatLetsRaycastsThrough",
                   [](UITreeChangeTest& w) {
                       w.front->gameObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
                   },
                   "Card"},
        TreeChange{"CoveringWindowMovedFirstAmongSiblings",
                   [](UITreeChangeTest& w) { w.front->transform().SetAsFirstSibling(); }, "Card"},
        TreeChange{"CardMovedUnderTheCoveringWindow",
                   [](UITreeChangeTest& w) { w.card->transform().SetParent(&w.front->transform(), false); },
                   "Card"},
        TreeChange{"CardRaisedOnACanvasOfItsOwn",
                   [](UITreeChangeTest& w) {
                       auto* layer = w.card->gameObject().AddComponent<engine::Canvas>();
                       layer->overrideSorting = true;
                       layer->sortingOrder = 1;
                   },
                   "Card"},
        TreeChange{"AGraphicCreatedOverEverything",
                   [](UITreeChangeTest& w) {
                       w.Panel("Late", nullptr, {0, 0}, {10, 10});
                   },
                   "Late"}),
    [](const testing::TestParamInfo<TreeChange>& param) { return std::string(param.param.name); });

TEST_F(UITreeChangeTest, AGraphicActivatedLaterIsHitAndOneDestroyedIsNot) {
    auto* late = Panel("Late", nullptr, {0, 0}, {100, 100});
    late->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(HitAt({0, 0}), "Front");
    late->gameObject().SetActive(true);
    EXPECT_EQ(HitAt({0, 0}), "Late");

    engine::Destroy(&late->gameObject());
    Step(); // torn down and freed: the lists must not hold it any more
    EXPECT_EQ(HitAt({0, 0}), "Front");
    EXPECT_THAT(Kept(), ElementsAre("Back", "Card", "Front"));
}

TEST_F(UITreeChangeTest, AGroupThatStopsBlockingIsSeenWithoutAnyOtherChange) {
    auto* group = front->gameObject().AddComponent<engine::CanvasGroup>();
    EXPECT_EQ(HitAt({0, 0}), "Front");
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt({0, 0}), "Card");
    group->SetEnabled(false);
    EXPECT_EQ(HitAt({0, 0}), "Front");
    group->SetEnabled(true);
    group->ignoreParentGroups = true;
    EXPECT_EQ(HitAt({0, 0}), "Card");
    engine::Destroy(group);
    EXPECT_EQ(HitAt({0, 0}), "Front") << "a destroyed group counts as gone at once";
    Step();
    EXPECT_EQ(HitAt({0, 0}), "Front");
}

// A control remembers the groups above it between changes of the tree: a group added, moved away from or
// removed above it, and a group's switches, decide at once whether it reacts.
TEST_F(UITreeChangeTest, AControlSeesTheGroupsAboveItAsTheyComeMoveAndGo) {
    auto* button =
        Panel("Button", &card->transform(), {0, 0}, {100, 50})->gameObject().AddComponent<engine::Button>();
    Step();
    ASSERT_TRUE(button->IsInteractable());
    auto* group = back->gameObject().AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(button->IsInteractable()) << "a group added above";
    group->interactable = true;
    EXPECT_TRUE(button->IsInteractable()) << "its switch, read as it stands";
    group->interactable = false;
    group->SetEnabled(false);
    EXPECT_TRUE(button->IsInteractable()) << "a disabled group counts for nothing";
    group->SetEnabled(true);
    button->transform().SetParent(&front->transform());
    EXPECT_TRUE(button->IsInteractable()) << "moved out from under the group";
    button->transform().SetParent(&card->transform());
    EXPECT_FALSE(button->IsInteractable()) << "and back under it";
    engine::Destroy(group);
    EXPECT_TRUE(button->IsInteractable()) << "a destroyed group counts as gone at once";
    Step();
    EXPECT_TRUE(button->IsInteractable());
}

/// Random changes of every kind, each followed by a comparison of the kept lists with a walk of the tree.
TEST_F(UITreeChangeTest, KeptListsMatchAWalkOfTheTreeThroughRandomChanges) {
    engine::Random::InitState(7);
    std::vector<engine::GameObject*> objects{&back->gameObject(), &card->gameObject(), &front->gameObject()};
    const auto pick = [&] {
        return objects[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(objects.size())))];
    };
    const std::function<void()> changes[] = {
        [&] {
            objects.push_back(
                &Panel("p" + std::to_string(objects.size()), &pick()->transform(), {0, 0}, {50, 50})
                     ->gameObject());
        },
        [&] {
            objects.push_back(
                &Box("b" + std::to_string(objects.size()), &pick()->transform(), {0, 0}, {50, 50})
                     ->AddComponent<engine::Text>()
                     ->gameObject());
        },
        [&] {
            engine::GameObject* o = pick(); // deactivated less often than activated, so most of it shows
            o->SetActive(!o->activeSelf() || engine::Random::Range(0, 3) != 0);
        },
        [&] {
            if (auto* g = pick()->GetComponent<engine::Graphic>()) {
                g->SetEnabled(!g->enabled());
            }
        },
        [&] {
            engine::GameObject* a = pick();
            engine::GameObject* b = pick();
            if (a != b) {
                a->transform().SetParent(&b->transform(), false); // refused when b is below a
            }
        },
        [&] { pick()->transform().SetSiblingIndex(engine::Random::Range(0, 4)); },
        [&] {
            // The first listed object is spared, so the screen rarely empties.
            if (engine::GameObject* o = pick(); o != objects[0]) {
                engine::Destroy(o);
            }
        },
        [&] {
            engine::GameObject* o = pick();
            auto* layer = o->GetComponent<engine::Canvas>();
            if (layer == nullptr) {
                layer = o->AddComponent<engine::Canvas>();
            }
            layer->overrideSorting = !layer->overrideSorting;
            layer->sortingOrder = engine::Random::Range(-2, 3);
        },
        [&] { Step(); },
    };
    for (int i = 0; i < 300; ++i) {
        const auto which =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(std::size(changes))));
        changes[which]();
        std::erase_if(objects, [](engine::GameObject* o) { return o->IsDestroyed(); });
        ASSERT_THAT(Kept(), testing::ContainerEq(Walked())) << "after change " << i << " of kind " << which;
        if (objects.empty()) {
            break;
        }
    }
}

/// A row that counts its rebuilds.
struct CountingRow : engine::HorizontalLayoutGroup {
    int rebuilds = 0;
    void Rebuild() override {
        ++rebuilds;
        HorizontalLayoutGroup::Rebuild();
    }
};

class LayoutChangeTest : public UITest {
public:
    void SetUp() override {
        UITest::SetUp();
        rowObject = Box("Row", nullptr, {0, 0}, {600, 100});
        row = rowObject->AddComponent<CountingRow>();
        row->spacing = 10;
        for (int i = 0; i < 3; ++i) {
            Box("c" + std::to_string(i), &rowObject->transform(), {0, 0}, {100, 50});
        }
        Step(3);
    }
    /// Each child's left edge from the row's left edge (inactive children included, where they last were).
    std::vector<float> Lefts() const {
        std::vector<float> out;
        const float rowLeft = Rect(*rowObject).rect().min.x;
        for (engine::Transform* child : rowObject->transform().children()) {
            auto& rt = static_cast<engine::RectTransform&>(*child);
            out.push_back(rt.localPosition().x + rt.rect().min.x - rowLeft);
        }
        return out;
    }

    engine::GameObject* rowObject = nullptr;
    CountingRow* row = nullptr;
};

TEST_F(LayoutChangeTest, ARowRestsWhileNothingInItChanges) {
    ASSERT_THAT(Lefts(), ElementsAre(0, 110, 220));
    const int settled = row->rebuilds;
    Step(5);
    EXPECT_EQ(row->rebuilds, settled);
    Rect(*rowObject).SetAnchoredPosition({30, 40}); // moving the group moves its children with it
    Step(5);
    EXPECT_EQ(row->rebuilds, settled);
}

/// One change to the row above, and the children's left edges (in child order) one frame later.
struct RowChange {
    const char* name;
    std::function<void(LayoutChangeTest&)> change;
    std::vector<float> lefts;
};
std::ostream& operator<<(std::ostream& os, const RowChange& c) {
    return os << c.name;
}

class ARowRelaysOut : public LayoutChangeTest, public testing::WithParamInterface<RowChange> {};

TEST_P(ARowRelaysOut, InTheNextFrame) {
    GetParam().change(*this);
    Step(); // the layout pass runs before the frame's updates, as it always has
    EXPECT_THAT(Lefts(), testing::Pointwise(testing::FloatEq(), GetParam().lefts));
}

engine::RectTransform& Child(LayoutChangeTest& t, int index) {
    return static_cast<engine::RectTransform&>(*t.rowObject->transform().GetChild(index));
}

INSTANTIATE_TEST_SUITE_P(
    LayoutChange, ARowRelaysOut,
    testing::Values(
        RowChange{"ChildAdded",
                  [](LayoutChangeTest& w) {
                      w.Box("c3", &w.rowObject->transform(), {0, 0}, {100, 50});
                  },
                  {0, 110, 220, 330}},
        // An inactive child keeps the place it had.
        RowChange{"ChildDeactivated",
                  [](LayoutChangeTest& w) { Child(w, 0).gameObject().SetActive(false); },
                  {0, 0, 110}},
        // Left out at once, torn down at the end of the frame.
        RowChange{"ChildDestroyed",
                  [](LayoutChangeTest& w) { engine::Destroy(&Child(w, 1).gameObject()); },
                  {0, 110}},
        RowChange{"ChildResized",
                  [](LayoutChangeTest& w) {
                      Child(w, 0).SetSizeDelta({200, 50});
                  },
                  {0, 210, 320}},
        // Listed in the new order: the moved child must now be first in the row too.
        RowChange{"ChildMovedAmongSiblings",
                  [](LayoutChangeTest& w) { Child(w, 2).SetAsFirstSibling(); },
                  {0, 110, 220}},
        RowChange{"ChildMovedByCode",
                  [](LayoutChangeTest& w) {
                      Child(w, 1).SetAnchoredPosition({999, 0});
                  },
                  {0, 110, 220}},
        RowChange{"SpacingChanged", [](LayoutChangeTest& w) { w.row->spacing = 30; }, {0, 130, 260}},
        RowChange{"PaddingChanged", [](LayoutChangeTest& w) { w.row->padding.left = 50; }, {50, 160, 270}},
        RowChange{"AlignmentChanged",
                  [](LayoutChangeTest& w) {
                      w.row->childAlignment = {1, 0};
                  },
                  {280, 390, 500}}),
    [](const testing::TestParamInfo<RowChange>& param) { return std::string(param.param.name); });

TEST_F(LayoutChangeTest, AStretchedRowFollowsTheScreenSize) {
    auto* stretched = Box("Stretched", nullptr, {0, 0}, {0, 100});
    Rect(*stretched).SetAnchorMin({0, 0.5f});
    Rect(*stretched).SetAnchorMax({1, 0.5f});
    auto* group = stretched->AddComponent<engine::HorizontalLayoutGroup>();
    group->childForceExpandWidth = true;
    Box("only", &stretched->transform(), {0, 0}, {100, 50});
    Step(3);
    EXPECT_FLOAT_EQ(Rect(stretched->transform().GetChild(0)->gameObject()).size().x, 1080);
    // Twice as wide, same height: the canvas matches halfway, so it gets wider in canvas units too.
    engine::Renderer::SetHeadlessScreenSize({2160, 1920});
    Step(2);
    EXPECT_FLOAT_EQ(Rect(stretched->transform().GetChild(0)->gameObject()).size().x,
                    Rect(*stretched).size().x);
    EXPECT_GT(Rect(*stretched).size().x, 1080);
}

TEST_F(LayoutChangeTest, ADisabledGroupIsNotLaidOutUntilEnabledAgain) {
    row->SetEnabled(false);
    Box("c3", &rowObject->transform(), {0, 0}, {100, 50});
    Step(2);
    EXPECT_FLOAT_EQ(Lefts()[3], 250) << "left where it was made (centred in the row)";
    row->SetEnabled(true);
    Step();
    EXPECT_THAT(Lefts(), ElementsAre(0, 110, 220, 330));

    rowObject->SetActive(false);
    const int before = row->rebuilds;
    Box("c4", &rowObject->transform(), {0, 0}, {100, 50});
    Step(2);
    EXPECT_EQ(row->rebuilds, before) << "a group on an inactive object is not laid out either";
}

} // namespace
