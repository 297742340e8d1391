// Misusing the core API leaves one line that names the object and says how to do it right.
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using engine::ELogLevel;
using engine::GameObject;

namespace {

class Plain : public engine::Component {};

// Suspends for one frame and then finishes, which is enough to give StartCoroutine something real
// to run.
engine::Coroutine OneFrame() {
    co_await engine::NextFrame();
}

/// A scene of one object, "Box", with a child "Lid"; each case misuses something in it.
class MisuseMessage : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([this](engine::Scene&) {
            box = GameObject::Create("Box");
            lid = GameObject::Create("Lid", &box->transform());
            plain = box->AddComponent<Plain>();
        });
        // Lines written while the scene was loading must not count towards a case's single line.
        ClearLog();
    }

public:
    // These stay plain pointers on purpose: some cases call through them right after Destroy, in
    // the same frame, when the object is dead but not yet freed.
    GameObject* box = nullptr;
    GameObject* lid = nullptr;
    Plain* plain = nullptr;
};

struct MisuseCase {
    const char* name;
    std::function<void(MisuseMessage&)> misuse;
    // Also the filter: the test counts only lines of this level, so a line at another level
    // neither satisfies nor fails the case.
    ELogLevel level;
    /// Every fragment appears in the one line the misuse writes: what it is about, and the fix.
    std::vector<std::string> fragments;
};
// GoogleTest uses this to print the parameter by its name in a failure; otherwise it would fall
// back to dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const MisuseCase& c) {
    return os << c.name;
}

// Adds the parameter to the fixture, so each case starts with its own new Box and Lid.
class ACoreMisuse : public MisuseMessage, public testing::WithParamInterface<MisuseCase> {};

TEST_P(ACoreMisuse, WritesOneLineThatNamesTheFix) {
    GetParam().misuse(*this);
    // Some misuse is noticed only when a frame runs, such as a message whose target has no
    // receiver.
    Step();
    std::vector<std::string> lines;
    for (const auto& line : logs()) {
        if (line.level == GetParam().level) {
            lines.push_back(line.text);
        }
    }
    // An assertion rather than an expectation, because lines.front() below needs at least one
    // line. On failure it prints all the lines found.
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    for (const auto& fragment : GetParam().fragments) {
        EXPECT_THAT(lines.front(), testing::HasSubstr(fragment));
    }
}

// The last argument turns each case's name into its test name, so names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Core, ACoreMisuse,
    testing::Values(
        MisuseCase{"AddComponentToADestroyedObject",
                   [](MisuseMessage& w) {
                       // Marks the object dead at once; the call below therefore meets a destroyed
                       // object without a Step in between.
                       engine::Destroy(w.box);
                       w.box->AddComponent<Plain>();
                   },
                   ELogLevel::Warning,
                   {"AddComponent<Plain> on 'Box', which is already destroyed", "Check the object is alive"}},
        MisuseCase{"ParentUnderItsOwnChild",
                   [](MisuseMessage& w) {
                       // Lid already hangs under Box, so accepting this would close a loop in the
                       // hierarchy. Box must stay a root after the refusal.
                       w.box->transform().SetParent(&w.lid->transform());
                       EXPECT_EQ(w.box->transform().parent(), nullptr) << "the parent is unchanged";
                   },
                   ELogLevel::Error,
                   {"'Box' can't go under 'Lid'", "Move 'Lid' out of 'Box' first"}},
        MisuseCase{"ParentUnderItself",
                   [](MisuseMessage& w) { w.lid->transform().SetParent(&w.lid->transform()); },
                   ELogLevel::Error,
                   {"'Lid' can't go under 'Lid'"}},
        MisuseCase{"LayerOfAMisspeltName",
                   [](MisuseMessage& w) { w.box->SetLayer(engine::Layers::NameToLayer("Watre")); },
                   ELogLevel::Error,
                   {"Layer -1 for 'Box'", "Layers::Define"}},
        MisuseCase{"KeepAChildAcrossLoads",
                   [](MisuseMessage& w) { engine::DontDestroyOnLoad(w.lid); },
                   ELogLevel::Warning,
                   {"'Lid' keeps its root 'Box'", "SetParent(nullptr)"}},
        MisuseCase{"CoroutineOnAnInactiveObject",
                   [](MisuseMessage& w) {
                       // The component itself is alive and enabled; only its object is inactive,
                       // and that alone must stop the coroutine with a warning.
                       w.box->SetActive(false);
                       w.plain->StartCoroutine(OneFrame());
                   },
                   ELogLevel::Warning,
                   {"'Box' is inactive", "SetActive(true)", "OnEnable"}},
        MisuseCase{"CoroutineOnADestroyedComponent",
                   [](MisuseMessage& w) {
                       // Destroys the component and leaves Box alive, so the message has to name
                       // both the component type and its object.
                       engine::Destroy(w.plain);
                       w.plain->StartCoroutine(OneFrame());
                   },
                   ELogLevel::Warning,
                   {"Plain on 'Box' is destroyed", "from a live component"}},
        MisuseCase{"RepeatingEveryZeroSeconds",
                   [](MisuseMessage& w) { w.plain->InvokeRepeating("Tick", 0.0f, 0.0f, [] {}); },
                   ELogLevel::Error,
                   {"'Tick' on 'Box' needs a rate above 0", "Use Invoke"}},
        MisuseCase{"LoadASceneNotInTheBuildList",
                   [](MisuseMessage&) { engine::SceneManager::LoadScene("Hbu"); },
                   ELogLevel::Error,
                   {"Scene 'Hbu'", "SceneManager::SetBuildList"}},
        MisuseCase{"LoadABuildIndexPastTheList",
                   [](MisuseMessage&) { engine::SceneManager::LoadScene(3); },
                   ELogLevel::Error,
                   {"build index 3", "the build list has 1 scenes", "load by name"}},
        MisuseCase{"MessageToAnObjectWithoutItsReceiver",
                   [](MisuseMessage&) { engine::SendMessage("Box", "RewardCallBack", "1"); },
                   ELogLevel::Warning,
                   {"'Box' has no receiver for 'RewardCallBack'", "RegisterMessage(\"RewardCallBack\""}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The counterpart to the cases above: similar calls, made correctly, must write nothing at any
// level.
TEST_F(MisuseMessage, RightUseWritesNothing) {
    box->SetLayer(engine::Layers::NameToLayer("Water"));
    // Lid has to become a root first. As a child of Box it would draw the warning about keeping
    // its root instead.
    lid->transform().SetParent(nullptr);
    engine::DontDestroyOnLoad(lid);
    plain->StartCoroutine(OneFrame());
    plain->InvokeRepeating("Tick", 0.0f, 0.5f, [] {});
    GameObject::Create("Shelf")->transform().SetParent(&box->transform());
    // Several frames give the coroutine time to finish and let late warnings show up.
    Step(3);
    std::vector<std::string> lines;
    for (const auto& line : logs()) {
        lines.push_back(line.text);
    }
    EXPECT_THAT(lines, testing::IsEmpty());
}

} // namespace
