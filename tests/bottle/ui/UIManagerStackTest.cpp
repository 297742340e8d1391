// The screen manager's stack operations on probe screens built from small C++ templates: which screen is
// shown, hidden and kept, and that every operation is safe without a live manager or a template.
#include "bottle/ui/UIManager.h"
#include "bottle/ui/WindowUI.h"

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bottle::EScreenType;
using bottle::UIManager;
using bottle::WindowUI;

/// Records its show and hide calls into one shared journal, as "Show Main", "Hide Shop".
std::vector<std::string> journal;

// Each override writes to the journal before it calls the base class, so the entries stand in the
// order in which the manager made its calls, whatever the base does in between.
class ProbeScreen : public WindowUI {
public:
    std::string label;
    void Show() override {
        journal.push_back("Show " + label);
        WindowUI::Show();
    }
    void Hide() override {
        journal.push_back("Hide " + label);
        WindowUI::Hide();
    }
};

// The template runs later, when the manager first needs the screen, so the lambda keeps its own
// copies of the type and label; references to the parameters would dangle by then.
void RegisterProbe(const std::string& path, EScreenType type, const std::string& label) {
    engine::Resources::RegisterTemplate(path, [type, label](engine::Transform* parent) {
        auto* root = engine::GameObject::Create(label, parent);
        auto* view = engine::GameObject::Create("View", &root->transform());
        // The root is inactive while the component is added and filled, so that the screen comes
        // to life with its label, type and root view already set. Activating it earlier would
        // start it with empty fields.
        root->SetActive(false);
        auto* screen = root->AddComponent<ProbeScreen>();
        screen->label = label;
        screen->screenType = type;
        screen->rootView = view;
        root->SetActive(true);
        return root;
    });
}

class UIManagerStack : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The journal is a global of this file and outlives each fixture, so entries of an earlier
        // test would otherwise spoil the exact comparisons.
        journal.clear();
        RegisterProbe("test/Main", EScreenType::MainMenuScreen, "Main");
        RegisterProbe("test/Shop", EScreenType::ShopScreen, "Shop");
        RegisterProbe("test/Over", EScreenType::GameOverScreen, "Over");
        RegisterProbe("test/Wait", EScreenType::WaitingScreen, "Wait");
    }

    // Builds a scene with one manager, using the same inactive-then-active order as the probes so
    // that the screen list is in place before the manager starts. VipReminderScreen is left out of
    // the list on purpose: one test needs a type that has no template.
    void LoadManager() {
        LoadScene([this](engine::Scene&) {
            auto* object = engine::GameObject::Create("UIManager");
            object->SetActive(false);
            manager = object->AddComponent<UIManager>();
            // ShopScreen has two entries and the tests receive the screen of the second, so the
            // lookup must not settle for the first entry of a matching type.
            manager->screensSettings.screensPrefabs = {{EScreenType::MainMenuScreen, "test/Main"},
                                                       {EScreenType::ShopScreen, ""},
                                                       {EScreenType::ShopScreen, "test/Shop"},
                                                       {EScreenType::GameOverScreen, "test/Over"},
                                                       {EScreenType::WaitingScreen, "test/Wait"}};
            object->SetActive(true);
        });
        Step(1);
    }

    // Lists the labels from the bottom of the stack to its top. The unchecked cast holds because
    // the templates in the list all build a ProbeScreen. LoadManager must have run, since the
    // manager is dereferenced.
    std::vector<std::string> Stack() const {
        std::vector<std::string> out;
        for (const auto& screen : manager->ScreenStack()) {
            out.push_back(static_cast<ProbeScreen*>(screen.Get())->label);
        }
        return out;
    }

    // Null until LoadManager runs; the test without a manager leaves it so.
    UIManager* manager = nullptr;
};

using Labels = std::vector<std::string>;

// Showing first hides the top and then shows the new screen, even when both are the same object.
// The third call therefore hides and shows the shop again and adds a second entry, giving Main,
// Shop, Shop with two distinct objects.
TEST_F(UIManagerStack, ShowHidesTheTopAndPushesEvenTheSameScreenAgain) {
    LoadManager();
    WindowUI* main = UIManager::ShowScreen(EScreenType::MainMenuScreen);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsShown());
    WindowUI* shop = UIManager::ShowScreen(EScreenType::ShopScreen);
    EXPECT_EQ(shop, manager->TopScreen());
    EXPECT_FALSE(main->IsShown());
    EXPECT_EQ(UIManager::ShowScreen(EScreenType::ShopScreen), shop);
    EXPECT_EQ(Stack(), (Labels{"Main", "Shop", "Shop"}));
    EXPECT_EQ(journal, (Labels{"Show Main", "Hide Main", "Show Shop", "Hide Shop", "Show Shop"}));
    // Created once per type: the second shop is the same object.
    EXPECT_EQ(manager->ScreenStack()[1].Get(), manager->ScreenStack()[2].Get());
    // A direct request for a type that already has its screen yields null, not a second copy and
    // not the existing one.
    EXPECT_EQ(manager->CreateScreen(EScreenType::ShopScreen), nullptr);
}

// The screen must be obtained before the top is hidden. The empty journal proves that the main
// screen was not even briefly hidden and shown again.
TEST_F(UIManagerStack, ATypeWithoutATemplateShowsNothingAndKeepsTheTop) {
    LoadManager();
    WindowUI* main = UIManager::ShowScreen(EScreenType::MainMenuScreen);
    journal.clear();
    EXPECT_EQ(UIManager::ShowScreen(EScreenType::VipReminderScreen), nullptr);
    EXPECT_EQ(manager->TopScreen(), main);
    EXPECT_TRUE(main->IsShown());
    EXPECT_TRUE(journal.empty());
}

// Traces the stack down to nothing: from Main and Shop the first call hides Shop and shows Main,
// the second hides Main with nothing below to show, and the third finds no entry and leaves the
// journal alone.
TEST_F(UIManagerStack, GoBackHidesTheTopAndShowsTheOneBelowAgain) {
    LoadManager();
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
    UIManager::ShowScreen(EScreenType::ShopScreen);
    journal.clear();
    UIManager::GoBack();
    EXPECT_EQ(journal, (Labels{"Hide Shop", "Show Main"}));
    EXPECT_EQ(Stack(), (Labels{"Main"}));
    UIManager::GoBack();
    UIManager::GoBack(); // empty: nothing
    EXPECT_EQ(journal, (Labels{"Hide Shop", "Show Main", "Hide Main"}));
    EXPECT_EQ(manager->TopScreen(), nullptr);
}

// Removes an entry from the middle: Main, Shop, Over becomes Main, Over. Unlike going back, this
// does not show the screen below, so Main stays hidden and Over remains the visible top.
TEST_F(UIManagerStack, HideScreenTakesTheLowestOfItsTypeAndShowsNothingBelow) {
    LoadManager();
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
    UIManager::ShowScreen(EScreenType::ShopScreen);
    UIManager::ShowScreen(EScreenType::GameOverScreen);
    journal.clear();
    UIManager::HideScreen(EScreenType::ShopScreen);
    EXPECT_EQ(Stack(), (Labels{"Main", "Over"}));
    EXPECT_EQ(journal, (Labels{"Hide Shop"}));
}

// Hiding the top is enough, because each show has already hidden the screen beneath it. EmptyStack
// just forgets the entries: the game over screen stays visible though it is no longer on the
// stack, so a caller who wants it gone must hide it first.
TEST_F(UIManagerStack, HideAllHidesOnlyTheTopAndEmptyStackHidesNothing) {
    LoadManager();
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
    UIManager::ShowScreen(EScreenType::ShopScreen);
    journal.clear();
    UIManager::HideAllScreens();
    EXPECT_EQ(journal, (Labels{"Hide Shop"}));
    EXPECT_TRUE(Stack().empty());
    WindowUI* over = UIManager::ShowScreen(EScreenType::GameOverScreen);
    journal.clear();
    UIManager::EmptyStack();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(over->IsShown());
    EXPECT_TRUE(Stack().empty());
}

// Two shows are not counted against each other: both reach the overlay and a single hide closes
// it. Main gets no hide call, so it stays visible underneath.
TEST_F(UIManagerStack, TheWaitingOverlayStaysOutsideTheStack) {
    LoadManager();
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
    UIManager::ShowWaitingScreen();
    UIManager::ShowWaitingScreen();
    EXPECT_EQ(Stack(), (Labels{"Main"}));
    UIManager::HideWaitingScreen();
    EXPECT_EQ(journal, (Labels{"Show Main", "Show Wait", "Show Wait", "Hide Wait"}));
}

// Loads a scene without a manager, so the static calls find no instance. Those that return a
// screen must give null and the others must do nothing, since callers may run before the manager
// exists or after it is gone.
TEST_F(UIManagerStack, EveryStaticOperationIsSafeWithoutAManager) {
    LoadScene([](engine::Scene&) {});
    EXPECT_EQ(UIManager::Instance(), nullptr);
    EXPECT_EQ(UIManager::ShowScreen(EScreenType::MainMenuScreen), nullptr);
    UIManager::HideScreen(EScreenType::MainMenuScreen);
    UIManager::GoBack();
    UIManager::HideAllScreens();
    UIManager::EmptyStack();
    UIManager::ShowWaitingScreen();
    UIManager::HideWaitingScreen();
    EXPECT_TRUE(journal.empty());
}

// The first manager holds the stack and the created screens, so if a later one took over
// Instance(), the static calls would work on an empty stack while the old screens stayed visible.
TEST_F(UIManagerStack, ASecondManagerLeavesTheLiveOneInPlace) {
    LoadManager();
    auto* second = engine::GameObject::Create("Second")->AddComponent<UIManager>();
    EXPECT_EQ(UIManager::Instance(), manager);
    EXPECT_NE(second, manager);
}

} // namespace
