// The window stack: opening from a template path, the stack's order and liveness, the back key and the
// input lock that follows a press.
#include "engine/ui/WindowStack.h"
#include "engine/data/Resources.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/InputLock.h"

#include "support/UITestScene.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using engine::EWindowPop;
using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::UITest;

// Checks the window stack and its input lock through real frames rather than by calling their
// internals. The first fixture registers three templates and adds a component that forwards its
// frame update to the stack, so injected keys take effect only once the test steps frames. The
// second fixture drives a lock directly, with a bare component carrying its timer. The template
// registry and the event system's enabled flag are shared by the whole process, so the teardowns
// restore what a test may have left changed.
constexpr float LOCK_SECONDS = 0.25f;

/// A component that owns a stack and its lock, as a game's screen manager does, and counts back presses.
struct StackOwner : engine::Component {
    // Declared before the stack, so it is destroyed after it: the stack's definition holds a plain
    // pointer to this lock.
    engine::InputLock lock{[this] { return this; }};
    std::unique_ptr<engine::WindowStack> stack;
    int backs = 0;

    explicit StackOwner(engine::Transform* canvas) {
        auto def = engine::DefaultWindowStackDef();
        // Captures the pointer by value, because the callback outlives the constructor's
        // parameter.
        def.parent = [canvas] { return canvas; };
        def.lock = &lock;
        def.lockSeconds = LOCK_SECONDS;
        stack = std::make_unique<engine::WindowStack>(def);
        stack->SetBackHandler([this] { ++backs; });
    }
    void Update() override { stack->Update(); }
};

class WindowStackTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        for (const char* name : {"A", "B", "C"}) {
            // The captured name points to a string literal, so it stays valid after the loop, for
            // as long as the template is registered.
            engine::Resources::RegisterTemplate(Path(name), [name](engine::Transform* parent) {
                return GameObject::Create<engine::RectTransform>(name, parent);
            });
        }
        owner = GameObject::Create("Owner")->AddComponent<StackOwner>(&canvasObject->transform());
    }
    void TearDown() override {
        for (const char* name : {"A", "B", "C"}) {
            engine::Resources::UnregisterTemplate(Path(name));
        }
        engine::EventSystem::SetEnabled(true); // a lock still closed must not reach the next test
        UITest::TearDown();
    }

    static std::string Path(const std::string& name) { return "Test/Windows/" + name; }
    engine::WindowStack& Stack() { return *owner->stack; }
    /// Opens and pushes the windows named, bottom first.
    std::vector<GameObject*> PushAll(std::initializer_list<const char*> names) {
        // Names must be registered templates. An unknown one opens as nullptr, which Push ignores,
        // so the returned list would hold a null that the stack does not.
        std::vector<GameObject*> windows;
        for (const char* name : names) {
            windows.push_back(Stack().Open(Path(name)));
            Stack().Push(windows.back());
        }
        return windows;
    }
    // Queues both key events before a frame runs, so callers must step frames afterwards to see
    // the effect.
    static void PressBack() {
        engine::Input::InjectKeyDown("Escape");
        engine::Input::InjectKeyUp("Escape");
    }

    StackOwner* owner = nullptr;
};

TEST_F(WindowStackTest, OpenBuildsTheTemplateUnderTheParentNamedLikeTheTemplateWithoutPushingIt) {
    GameObject* window = Stack().Open(Path("A"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->name(), "A") << "the copy's \"(Clone)\" is dropped";
    EXPECT_EQ(window->transform().parent(), &canvasObject->transform());
    EXPECT_THAT(Stack().Names(), IsEmpty());

    engine::WindowStack atRoot(engine::DefaultWindowStackDef());
    GameObject* loose = atRoot.Open(Path("B"));
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->transform().parent(), nullptr) << "without a parent a window opens at the scene root";
}

TEST_F(WindowStackTest, AMissingTemplateIsAWarningNamingThePath) {
    EXPECT_EQ(Stack().Open(Path("Missing")), nullptr);
    // An assertion, not an expectation, since the next line reads the last log entry and needs one
    // to exist.
    ASSERT_EQ(CountLogsContaining("\"Test/Windows/Missing\""), 1);
    EXPECT_EQ(logs().back().level, engine::ELogLevel::Warning);
    EXPECT_THAT(ErrorLines(), IsEmpty());
}

TEST_F(WindowStackTest, PushPeekAndPopKeepTheNewestOnTopAndNeverHoldAWindowTwice) {
    const auto windows = PushAll({"A", "B"});
    // A is already in the stack below B: pushing it again neither adds a second entry nor raises
    // it to the top.
    Stack().Push(windows[0]);
    Stack().Push(nullptr);
    EXPECT_THAT(Stack().Names(), ElementsAre("A", "B"));
    EXPECT_EQ(Stack().Peek(), windows[1]);
    EXPECT_TRUE(Stack().TopIs("B"));

    EXPECT_EQ(Stack().Pop(), windows[1]);
    EXPECT_EQ(Stack().Pop(), windows[0]);
    EXPECT_EQ(Stack().Pop(), nullptr);
    EXPECT_EQ(Stack().Peek(), nullptr);
    EXPECT_FALSE(Stack().TopIs("A"));

    const auto more = PushAll({"A", "B", "C"});
    EXPECT_TRUE(Stack().Remove(more[1]));
    EXPECT_FALSE(Stack().Remove(more[1]));
    EXPECT_THAT(Stack().Names(), ElementsAre("A", "C"));
    Stack().Clear();
    EXPECT_THAT(Stack().Names(), IsEmpty());
    EXPECT_TRUE(more[0]->activeSelf() && Ref<GameObject>(more[2])) << "Remove and Clear leave windows alone";
}

TEST_F(WindowStackTest, AStackOfScreensMayShowAScreenAgainOnTopAndRemovesTheLowestFirst) {
    auto def = engine::DefaultWindowStackDef();
    // Lets the same object stand in the stack more than once.
    def.uniqueWindows = false;
    engine::WindowStack screens(def);
    GameObject* menu = screens.Open(Path("A"));
    GameObject* shop = screens.Open(Path("B"));
    for (GameObject* screen : {menu, shop, menu}) {
        screens.Push(screen);
    }
    EXPECT_THAT(screens.Names(), ElementsAre("A", "B", "A"));
    // From A, B, A the bottom A goes, leaving B, A; taking the top one instead would leave A, B.
    EXPECT_TRUE(screens.Remove(menu));
    EXPECT_THAT(screens.Names(), ElementsAre("B", "A"));
}

TEST_F(WindowStackTest, PopLeavesTheWindowAsAsked) {
    struct Case {
        const char* name;
        EWindowPop how;
        // Decides whether the active flag is checked at all: a destroyed window's state is never
        // read.
        bool alive;
        bool active;
    };
    const Case cases[] = {
        {"keep", EWindowPop::Keep, true, true},
        {"hide", EWindowPop::Hide, true, false},
        {"destroy", EWindowPop::Destroy, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto windows = PushAll({"A", "B"});
        // Taken before the pop, so it can tell whether the window died; the raw pointer is only
        // compared afterwards.
        const Ref<GameObject> top(windows[1]);
        EXPECT_EQ(Stack().Pop(c.how), windows[1]);
        EXPECT_EQ(static_cast<bool>(top), c.alive);
        if (c.alive) {
            EXPECT_EQ(top->activeSelf(), c.active);
        }
        EXPECT_THAT(Stack().Names(), ElementsAre("A"));
        // Drops A from the stack, so the next case starts empty, and the step then frees a
        // destroyed B.
        Stack().Clear();
        Step();
    }
}

TEST_F(WindowStackTest, AWindowDestroyedBehindTheStacksBackDropsOut) {
    const auto windows = PushAll({"A", "B", "C"});
    engine::Destroy(windows[1]);
    EXPECT_THAT(Stack().Names(), ElementsAre("A", "C")) << "dead at once, before the frame frees it";
    // C is the top entry, so Peek below has to pass over a freed window to reach A.
    engine::Destroy(windows[2]);
    Step(); // the windows are freed
    EXPECT_EQ(Stack().Peek(), windows[0]);
    EXPECT_EQ(Stack().Windows().size(), 1u);
    Stack().Push(Stack().Open(Path("B")));
    EXPECT_THAT(Stack().Names(), ElementsAre("A", "B"));
}

TEST_F(WindowStackTest, TheBackKeyReachesTheHandlerOncePerPressAndNotWhileLocked) {
    PressBack();
    Step(2);
    EXPECT_EQ(owner->backs, 1);
    EXPECT_FALSE(owner->lock.IsOpen());
    EXPECT_FALSE(engine::EventSystem::enabled()) << "the lock holds every UI event";

    // This press is dropped, not postponed: the count is 2, not 3, after the next accepted press.
    PressBack(); // a double tap, inside the lock
    Step(2);
    EXPECT_EQ(owner->backs, 1);

    StepSeconds(LOCK_SECONDS);
    EXPECT_TRUE(owner->lock.IsOpen());
    EXPECT_TRUE(engine::EventSystem::enabled());
    PressBack();
    Step(2);
    EXPECT_EQ(owner->backs, 2);

    // Lets the lock from the second accepted press run out, so the held key starts from an open
    // lock.
    StepSeconds(LOCK_SECONDS);
    engine::Input::InjectKeyDown("Escape"); // held past the lock: still one press
    // Holds the key for 0.5 s, twice the lock time. If a held key counted again once the lock
    // reopened, the total would pass 3.
    StepSeconds(2 * LOCK_SECONDS);
    EXPECT_EQ(owner->backs, 3);
}

TEST_F(WindowStackTest, WithoutAHandlerTheBackKeyLeavesTheLockOpen) {
    // An empty function removes the handler, so the open lock is the telling check here; the
    // counter could not rise anyway.
    Stack().SetBackHandler({});
    PressBack();
    Step(2);
    EXPECT_TRUE(owner->lock.IsOpen());
    EXPECT_EQ(owner->backs, 0);
}

class InputLockTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        timer = GameObject::Create("Timer")->AddComponent<engine::Component>();
    }
    void TearDown() override {
        engine::EventSystem::SetEnabled(true);
        UITest::TearDown();
    }
    engine::Component* timer = nullptr;
};

TEST_F(InputLockTest, ALockExpiresAfterItsSecondsAndANewLockRestartsTheTimer) {
    bool touch = true; // a flag the game keeps and reads itself
    // The lock writes through to the flag, false while closed and true once open, so the flag is
    // declared first and outlives it.
    engine::InputLock lock(touch, [this] { return timer; });

    EXPECT_TRUE(lock.TryPress(LOCK_SECONDS));
    EXPECT_FALSE(touch);
    EXPECT_FALSE(lock.TryPress(LOCK_SECONDS)) << "a second press inside the lock is refused";
    StepSeconds(0.15);
    // Restarts the timer at 0.15 s, moving the end from 0.25 s to 0.40 s. The check at 0.30 s
    // therefore still finds it closed, and the one at 0.41 s finds it open.
    lock.CloseFor(LOCK_SECONDS);
    StepSeconds(0.15);
    EXPECT_FALSE(touch) << "the second lock restarted the timer";
    StepSeconds(0.11);
    EXPECT_TRUE(touch);
    EXPECT_TRUE(engine::EventSystem::enabled());

    EXPECT_TRUE(lock.TryPress(LOCK_SECONDS, false));
    EXPECT_TRUE(lock.IsOpen()) << "a press that asks only does not lock";
}

TEST_F(InputLockTest, ALockWhoseTimerOwnerDiesStaysClosedUntilOpened) {
    engine::InputLock lock([this] { return timer; });
    lock.CloseFor(LOCK_SECONDS);
    // Takes away the object the timer runs on, so waiting 0.5 s, twice the lock time, opens
    // nothing; only the explicit Open does.
    engine::Destroy(&timer->gameObject());
    StepSeconds(2 * LOCK_SECONDS);
    EXPECT_FALSE(lock.IsOpen());
    lock.Open();
    EXPECT_TRUE(lock.IsOpen());
    EXPECT_TRUE(engine::EventSystem::enabled());
}

} // namespace
