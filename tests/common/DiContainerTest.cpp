// The scene container: bindings of components and plain objects, injection before anything wakes, and
// the wiring mistakes it reports.
#include "common/DiContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using common::BindingError;
using common::DiContainer;
using engine::GameObject;
using testing::HasSubstr;

// A plain object, not a component, so it is bound and resolved through a shared_ptr.
struct Progress {
    int level = 0;
};
struct Manager : engine::Component {};
// No test binds this type, which makes it the one to resolve for the missing-component error.
struct Other : engine::Component {};

/// Needs the manager and the progress; records what it had when it woke.
struct Screen : engine::Component, common::IInjectable {
    engine::Ref<Manager> manager;
    std::shared_ptr<Progress> progress;
    bool hadBothAwake = false;
    int injections = 0;
    // The manager belongs to the scene and is kept as a Ref, while the progress is shared
    // ownership. Either resolve throws when its type is unbound, so injections counts completed
    // calls only.
    void Inject(const DiContainer& c) override {
        manager = &c.Resolve<Manager>();
        progress = c.ResolveShared<Progress>();
        ++injections;
    }
    // True only if Inject ran before this. An injection that came after waking would leave it
    // false.
    void Awake() override { hadBothAwake = manager && progress != nullptr; }
};

class DiContainerTest : public testing_support::TestWorld {};

TEST_F(DiContainerTest, InjectsEveryScreenOfTheSceneBeforeItWakesInactiveOnesIncluded) {
    Screen* top = nullptr;
    Screen* hidden = nullptr;
    Manager* manager = nullptr;
    auto progress = std::make_shared<Progress>();
    LoadScene([&](engine::Scene& scene) {
        top = GameObject::Create("Top")->AddComponent<Screen>();
        auto* parent = GameObject::Create("Cards");
        auto* card = GameObject::Create("Card", &parent->transform());
        // Deactivated before the component is added, so the screen is inactive from the start and
        // the injection has to find it through its parent.
        card->SetActive(false);
        hidden = card->AddComponent<Screen>();
        manager = GameObject::Create("Manager")->AddComponent<Manager>();
        // The container lives only as long as this callback. The screens keep working afterwards
        // because they hold the resolved objects themselves, not the container.
        DiContainer container("Test");
        container.BindInstance(*manager);
        container.BindShared(progress);
        // Comes last, when all objects and both bindings exist, yet still inside the load
        // callback, since the screens wake after it.
        container.InjectInto(scene);
    });
    EXPECT_TRUE(top->hadBothAwake);
    EXPECT_EQ(top->manager.Get(), manager);
    EXPECT_EQ(top->progress, progress) << "one shared object, not a copy";
    EXPECT_EQ(hidden->progress, progress);
    EXPECT_EQ(top->injections, 1);
    // A nested card must be reached once, not a second time through its parent.
    EXPECT_EQ(hidden->injections, 1);
}

struct WiringMistake {
    const char* name;
    // Has to throw BindingError at some point; the steps before that are only preparation.
    std::function<void(DiContainer&, Manager&)> act;
    const char* message;
};

class DiContainerMistakes : public DiContainerTest, public testing::WithParamInterface<WiringMistake> {};

TEST_P(DiContainerMistakes, ThrowAClearErrorNamingTheTypeAndTheContainer) {
    LoadScene([](engine::Scene&) {});
    auto* manager = GameObject::Create("Manager")->AddComponent<Manager>();
    DiContainer container("Skyhop");
    try {
        GetParam().act(container, *manager);
        // FAIL records the failure and returns, so a case that throws nothing cannot pass. An
        // exception of another type is not caught below and fails the test too.
        FAIL() << GetParam().name << ": no error";
    } catch (const BindingError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Container 'Skyhop'")) << GetParam().name;
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message)) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiContainerMistakes,
    testing::Values(
        WiringMistake{"Missing", [](DiContainer& c, Manager&) { c.Resolve<Other>(); }, "Other is not bound"},
        WiringMistake{"MissingShared", [](DiContainer& c, Manager&) { c.ResolveShared<Progress>(); },
                      "Progress is not bound"},
        WiringMistake{"BoundTwice",
                      [](DiContainer& c, Manager& m) {
                          c.BindInstance(m);
                          // This second call is the one that throws: binding even the same object
                          // again is an error.
                          c.BindInstance(m);
                      },
                      "Manager is bound twice"},
        WiringMistake{"SharedBoundTwice",
                      [](DiContainer& c, Manager&) {
                          c.BindShared(std::make_shared<Progress>());
                          // Two different objects this time. The type alone decides whether a
                          // binding is a duplicate.
                          c.BindShared(std::make_shared<Progress>());
                      },
                      "Progress is bound twice"},
        WiringMistake{"BoundToNothing",
                      [](DiContainer& c, Manager&) { c.BindShared(std::shared_ptr<Progress>()); },
                      "bound to nothing"},
        WiringMistake{"Destroyed",
                      [](DiContainer& c, Manager& m) {
                          c.BindInstance(m);
                          // No frame is stepped before the resolve, so a destroyed component must
                          // count as gone at once.
                          engine::Destroy(&m.gameObject());
                          c.Resolve<Manager>();
                      },
                      "has been destroyed"},
        WiringMistake{"InjectingWithAMissingBinding",
                      [](DiContainer& c, Manager&) {
                          auto* screen = GameObject::Create("Screen");
                          screen->AddComponent<Screen>();
                          // Nothing is bound, so the first resolve inside Screen::Inject throws,
                          // and InjectInto has to let that error through to the caller.
                          c.InjectInto(*screen);
                      },
                      "is not bound"}),
    [](const testing::TestParamInfo<WiringMistake>& m) { return std::string(m.param.name); });

TEST_F(DiContainerTest, ASecondBindingLeavesTheFirstInPlace) {
    LoadScene([](engine::Scene&) {});
    auto first = std::make_shared<Progress>();
    first->level = 1;
    DiContainer container("Test");
    container.BindShared(first);
    // The throw must leave the stored binding untouched. The next check compares pointers, so an
    // equal copy of the first object would fail as well.
    EXPECT_THROW(container.BindShared(std::make_shared<Progress>()), BindingError);
    EXPECT_EQ(container.ResolveShared<Progress>(), first);
    EXPECT_TRUE(container.IsBound<Progress>());
    EXPECT_FALSE(container.IsBound<Manager>());
}

} // namespace
