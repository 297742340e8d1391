/*
 * Drives the UI event system with injected pointer input and checks which object receives a press,
 * when the press turns into a click or a drag, and how controls react. Panels are placed by centre
 * and size, and Screen converts such positions for injection. Injected input takes effect only
 * when Step runs a frame, so the order of injections and steps decides what each frame sees.
 * PointerProbe logs the handler calls in order; the button, toggle and slider cases observe
 * callbacks, values and tint instead.
 */
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include "support/UITestScene.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing_support::UITest;

/// Records the pointer events it receives.
struct PointerProbe : engine::Component,
                      engine::IPointerDownHandler,
                      engine::IPointerUpHandler,
                      engine::IPointerClickHandler,
                      engine::IBeginDragHandler,
                      engine::IDragHandler,
                      engine::IEndDragHandler {
    // Not owned. Several probes can share one log, which then shows the order of events across
    // objects.
    std::vector<std::string>* log;
    explicit PointerProbe(std::vector<std::string>* l) : log(l) {}
    // Puts the object's name in front, as in "Parent:down", so the entries tell which probe was
    // called.
    void Note(const char* what) { log->push_back(gameObject().name() + ":" + what); }
    void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const engine::PointerEventData&) override { Note("begin"); }
    void OnDrag(const engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const engine::PointerEventData&) override { Note("end"); }
};

class EventSystemTest : public UITest {};

TEST_F(EventSystemTest, TheTopmostWindowTakesThePressAndGroupsDecideWhatCounts) {
    // A back window with a button, and a front window covering its right half.
    auto* back = Panel("Back", nullptr, {0, 0}, {800, 800});
    auto* button =
        Panel("Button", &back->transform(), {0, 0}, {400, 200})->gameObject().AddComponent<engine::Button>();
    // The button spans x from -200 to 200 and this window from 100 to 500, so a tap at 150 lies on
    // both and one at -150 on the button alone.
    auto* front = Panel("Front", nullptr, {300, 0}, {400, 800});
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });

    struct Case {
        const char* name;
        std::function<void()> arrange;
        glm::vec2 tapAt;
        int clicks;
    };
    const Case cases[] = {
        {"uncovered part of the button", [] {}, {-150, 0}, 1},
        {"the part under the front window", [] {}, {150, 0}, 0},
        {"front window lets raycasts through",
         [&] { front->gameObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; },
         {150, 0},
         1},
        {"the back window's group is not interactable",
         [&] { back->gameObject().AddComponent<engine::CanvasGroup>()->interactable = false; },
         {-150, 0},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        // The rows share one scene and their arrangements add up, so order matters: the two taps
        // on the plain scene must come before the rows that add a CanvasGroup.
        c.arrange();
        Tap(c.tapAt);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(EventSystemTest, ANonInteractableButtonIgnoresClicksAndIsTintedDisabled) {
    auto* image = Panel("Button", nullptr, {0, 0}, {300, 100});
    auto* button = image->gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    button->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->tint, button->disabledColor);
    // One click at the end, not two, shows that the tap made while disabled was dropped and not
    // saved up.
    button->SetInteractable(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ADragGoesToTheNearestDragHandlerAndSuppressesTheClick) {
    std::vector<std::string> log;
    auto* parent = Panel("Parent", nullptr, {0, 0}, {600, 600});
    parent->gameObject().AddComponent<PointerProbe>(&log);
    Panel("Child", &parent->transform(), {0, 0}, {200, 200}); // no handler: events go up to the parent
    engine::Input::InjectPointerDown(Screen({0, 0}));
    // A step after each injection gives each move a frame of its own, which is how the log comes
    // to hold two drags.
    Step();
    engine::Input::InjectPointerMove(Screen({5, 0})); // below the drag threshold
    Step();
    // The move to 5 logged nothing. This one crosses the threshold and logs both the begin and the
    // first drag; the move to 80 logs the second.
    engine::Input::InjectPointerMove(Screen({40, 0}));
    Step();
    engine::Input::InjectPointerMove(Screen({80, 0}));
    Step();
    engine::Input::InjectPointerUp(Screen({80, 0}));
    Step();
    // The up comes before the end of the drag, and no click follows although press and release hit
    // the same object.
    EXPECT_THAT(log, ElementsAre("Parent:down", "Parent:begin", "Parent:drag", "Parent:drag", "Parent:up",
                                 "Parent:end"));
}

TEST_F(EventSystemTest, AReleaseOutsideThePressedObjectIsNoClick) {
    std::vector<std::string> log;
    Panel("A", nullptr, {-300, 0}, {200, 200})->gameObject().AddComponent<PointerProbe>(&log);
    Panel("B", nullptr, {300, 0}, {200, 200})->gameObject().AddComponent<PointerProbe>(&log);
    engine::EventSystem::SetDragThreshold(10000.0f); // no drag: only the click rule is tested
    engine::Input::InjectPointerDown(Screen({-300, 0}));
    engine::Input::InjectPointerUp(Screen({300, 0}));
    Step(2);
    // The threshold is static and outlives this case's objects, so it is put back to its start
    // value.
    engine::EventSystem::SetDragThreshold(10.0f);
    // The up goes to A, which took the press, and not to B, which lies under the pointer at the
    // release.
    EXPECT_THAT(log, ElementsAre("A:down", "A:up"));
}

TEST_F(EventSystemTest, SwitchedOffItDeliversNothing) {
    auto* button = Panel("Button", nullptr, {0, 0}, {300, 100})->gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    engine::EventSystem::SetEnabled(false);
    Tap({0, 0});
    // Switched back on before the check, so a failing expectation cannot leave the system off.
    engine::EventSystem::SetEnabled(true);
    EXPECT_EQ(clicks, 0);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ToggleAndSliderFollowThePointer) {
    auto* toggle =
        Panel("Toggle", nullptr, {0, 400}, {100, 100})->gameObject().AddComponent<engine::Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.Subscribe([&](bool v) { values.push_back(v); });
    // The toggle starts switched on, so the first tap reports false and the second true.
    Tap({0, 400});
    Tap({0, 400});
    EXPECT_THAT(values, ElementsAre(false, true));

    auto* slider =
        Panel("Slider", nullptr, {0, -400}, {800, 50})->gameObject().AddComponent<engine::Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // The slider runs from x -400 to 400. The press at -320 is 80 of 800 along, which on a range
    // of 0 to 10 gives 1, and it sets the value without a drag.
    engine::Input::InjectPointerDown(Screen({-400 + 80, -400})); // a tenth of the way
    Step();
    EXPECT_EQ(slider->value(), 1.0f);
    // Moving while pressed starts a drag, so the slider goes on following the pointer after it
    // leaves the slider's rectangle.
    engine::Input::InjectPointerMove(Screen({400 - 200, -400}));
    Step();
    // No move to this point is injected, so the position of the release itself has to count.
    engine::Input::InjectPointerUp(Screen({2000, -400})); // past the end: clamped
    Step();
    EXPECT_EQ(slider->value(), 10.0f);
}

} // namespace
