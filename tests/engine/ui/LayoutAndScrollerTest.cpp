/*
 * Checks where layout groups place their children and how a recycling scroller shows, reuses and
 * snaps its pages. The layout tests build a group, call Rebuild directly instead of waiting for a
 * frame, and compare rectangles measured from the group's top-left corner. The scroller tests
 * share one fixture: a 500-wide viewport over 500-wide pages, so a resting scroller shows a single
 * page. The delegate must be set before ReloadData, which asks it for the count, sizes and views;
 * results are then read from the scroll position, the view names and the recorded snap events.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RecyclingScroller.h"

#include "support/UITestScene.h"

#include <gmock/gmock.h>

namespace {

using testing_support::UITest;

class LayoutTest : public UITest {
protected:
    /// Each child's rectangle as (left, top) from the group's top-left corner, y down.
    std::vector<glm::vec2> TopLefts(engine::GameObject& group) {
        std::vector<glm::vec2> out;
        const auto& g = Rect(group);
        // Canvas y points up, so the top edge is max y; the subtraction below is turned round for
        // y so that results grow downwards.
        const glm::vec2 groupTopLeft{g.rect().min.x, g.rect().max().y};
        // Inactive children are listed too, so indices in the result match child order even where
        // a group skips a child.
        for (engine::Transform* child : group.transform().children()) {
            auto& rt = static_cast<engine::RectTransform&>(*child);
            // The local position is that of the child's pivot; adding the rectangle's own left and
            // top edges gives the corner whatever the pivot is.
            const glm::vec2 local =
                glm::vec2(rt.localPosition()) + glm::vec2(rt.rect().min.x, rt.rect().max().y);
            out.emplace_back(local.x - groupTopLeft.x, groupTopLeft.y - local.y);
        }
        return out;
    }
};

TEST_F(LayoutTest, HorizontalAndVerticalGroupsStackWithPaddingSpacingAndAlignment) {
    auto* row = Box("Row", nullptr, {0, 0}, {500, 100});
    auto* h = row->AddComponent<engine::HorizontalLayoutGroup>();
    // Vertically, 5 + 5 of padding leaves 90 of the 100 height. A 50-high child has 40 to spare,
    // half of it above: 5 + 20 = 25, the y expected below.
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    h->childAlignment = {0.5f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        Box("c" + std::to_string(i), &row->transform(), {0, 0}, {100, 50});
    }
    h->Rebuild();
    // 3 × 100 + 2 × 20 = 340 of 480 free width: 70 on each side, plus the left padding.
    EXPECT_THAT(TopLefts(*row),
                testing::ElementsAre(glm::vec2(80, 25), glm::vec2(200, 25), glm::vec2(320, 25)));

    auto* column = Box("Column", nullptr, {0, 0}, {200, 400});
    auto* v = column->AddComponent<engine::VerticalLayoutGroup>();
    v->spacing = 10;
    v->childControlWidth = true;
    Box("a", &column->transform(), {0, 0}, {50, 100});
    Box("b", &column->transform(), {0, 0}, {50, 100})->SetActive(false); // inactive children take no place
    Box("c", &column->transform(), {0, 0}, {50, 100});
    v->Rebuild();
    // The inactive child still fills index 1, so "c" is index 2. Its top is 110 = 100 for "a" + 10
    // spacing; had "b" taken a place, it would be 220.
    const auto places = TopLefts(*column);
    EXPECT_EQ(places[0], glm::vec2(0, 0));
    EXPECT_EQ(places[2], glm::vec2(0, 110));
    EXPECT_FLOAT_EQ(Rect(column->transform().GetChild(0)->gameObject()).size().x, 200); // width controlled
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
    // Three columns need 3 × 100 + 2 × 10 = 320 and fit in 330; a fourth would need 430. The fifth
    // cell therefore lands in the second row, at (110, 110).
    auto* grid = Box("Grid", nullptr, {0, 0}, {330, 400});
    auto* g = grid->AddComponent<engine::GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->spacing = {10, 10};
    for (int i = 0; i < 5; ++i) {
        Box("cell", &grid->transform(), {0, 0}, {1, 1});
    }
    g->Rebuild();
    EXPECT_EQ(g->Columns(), 3);
    EXPECT_THAT(TopLefts(*grid), testing::ElementsAre(glm::vec2(0, 0), glm::vec2(110, 0), glm::vec2(220, 0),
                                                      glm::vec2(0, 110), glm::vec2(110, 110)));
}

/// Pages of 500 units; records which views it made.
struct Pages : engine::IScrollerDelegate {
    // Read again at each call, so a test can change it and then reload.
    int count = 6;
    int created = 0;
    int GetNumberOfCells(engine::RecyclingScroller&) override { return count; }
    float GetCellViewSize(engine::RecyclingScroller&, int) override { return 500.0f; }
    engine::ScrollerCellView* GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) override {
        // The lambda runs when the scroller needs a new view rather than a recycled one, so the
        // counter measures creations, not requests.
        auto* view = scroller.GetCellView([this](engine::Transform& container) {
            ++created;
            return engine::GameObject::Create<engine::RectTransform>("Cell", &container)
                ->AddComponent<engine::ScrollerCellView>();
        });
        // A recycled view still carries the name of its former page, so the name is set on each
        // request; VisibleNames depends on it.
        view->gameObject().SetName("Cell " + std::to_string(dataIndex));
        return view;
    }
};

class ScrollerTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto* object = Box("Scroller", nullptr, {0, 0}, {500, 400});
        object->AddComponent<engine::Image>(); // something to hit
        scroller = object->AddComponent<engine::RecyclingScroller>();
        scroller->Delegate = &pages;
        scroller->snapTweenTime = 0.2f;
        scroller->scrollerSnapped.Subscribe(
            [this](engine::RecyclingScroller&, int cell, int data, engine::ScrollerCellView*) {
                snapped.emplace_back(cell, data);
            });
        // Starts at the first page. The delegate and the subscription are in place by now, so no
        // snap can go unrecorded.
        scroller->ReloadData(0.0f);
    }
    std::vector<std::string> VisibleNames() {
        std::vector<std::string> out;
        for (const auto& v : scroller->ActiveCellViews()) {
            out.push_back(v->gameObject().name());
        }
        return out;
    }
    // Drags from the centre by dx canvas units in five equal moves, one per frame, so the scroller
    // sees a gradual drag: -120 goes through -24, -48, -72 and -96. The final wait of 0.3 s
    // outlasts the 0.2 s snap tween, so callers read a settled position.
    void Swipe(float dx) {
        engine::Input::InjectPointerDown(Screen({0, 0}));
        Step();
        for (int i = 1; i <= 5; ++i) {
            engine::Input::InjectPointerMove(Screen({dx * static_cast<float>(i) / 5.0f, 0}));
            Step();
        }
        engine::Input::InjectPointerUp(Screen({dx, 0}));
        Step();
        StepSeconds(0.3);
    }
    Pages pages;
    engine::RecyclingScroller* scroller = nullptr;
    std::vector<std::pair<int, int>> snapped;
};

TEST_F(ScrollerTest, OnlyCellsOnScreenHaveViewsAndViewsAreReused) {
    EXPECT_THAT(VisibleNames(), testing::ElementsAre("Cell 0"));
    for (int page = 1; page < 6; ++page) {
        // Page 1 gives position 250, where the viewport spans 250 to 750 and cuts cells 0 and 1;
        // page 5 gives 2250, showing cells 4 and 5.
        scroller->SetScrollPosition(500.0f * static_cast<float>(page) - 250.0f); // halfway: two cells show
        EXPECT_EQ(scroller->ActiveCellViews().size(), 2u);
    }
    EXPECT_LE(pages.created, 3); // six pages drawn with at most three views
}

TEST_F(ScrollerTest, ASwipeSnapsToTheNextPageAndReportsIt) {
    Swipe(-120.0f); // drag left by a fifth of a page: the next page comes in
    EXPECT_NEAR(scroller->ScrollPosition(), 500.0f, 0.01f);
    ASSERT_FALSE(snapped.empty());
    // Cell index and data index are equal here, as both count the same six pages.
    EXPECT_EQ(snapped.back(), std::make_pair(1, 1));
    Swipe(30.0f); // a small drag back: it returns to the same page
    EXPECT_NEAR(scroller->ScrollPosition(), 500.0f, 0.01f);
}

TEST_F(ScrollerTest, JumpToDataIndexTweensThereAndSnaps) {
    scroller->JumpToDataIndex(3, 0.5f, 0.5f, false, engine::EEase::OutSine, 0.5f);
    // Half of the 0.5 s tween: the position must be strictly between start and target, which rules
    // out an instant jump. The later 0.3 s carries the total past the tween's end, at 3 × 500 =
    // 1500.
    StepSeconds(0.25);
    EXPECT_GT(scroller->ScrollPosition(), 0.0f);
    EXPECT_LT(scroller->ScrollPosition(), 1500.0f);
    StepSeconds(0.3);
    EXPECT_NEAR(scroller->ScrollPosition(), 1500.0f, 0.01f);
    EXPECT_THAT(VisibleNames(), testing::ElementsAre("Cell 3"));
    EXPECT_EQ(snapped.back(), std::make_pair(3, 3));
}

TEST_F(ScrollerTest, ReloadWithAFactorStartsThere) {
    // Three pages are 1500 long and the viewport takes 500, so the furthest scroll position is
    // 1000; a factor of 1 lands there, on the last page.
    pages.count = 3;
    scroller->ReloadData(1.0f);
    EXPECT_NEAR(scroller->ScrollPosition(), 1000.0f, 0.01f);
    EXPECT_THAT(VisibleNames(), testing::ElementsAre("Cell 2"));
}

} // namespace
