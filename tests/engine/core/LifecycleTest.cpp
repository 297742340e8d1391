/*
 * Checks the order in which components receive their callbacks, and what survives a destroy, a
 * scene load, an exception or a message from another thread. Probes append to the fixture's
 * journal while Step drives the frames, so one list shows how calls to different objects
 * interleave. A typical test builds its probes, steps once to get Awake and Start out of the way,
 * clears the journal, then acts and compares the whole sequence. Tests that look at something
 * other than a probe's callbacks gather their results in local counters and lists.
 */
#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Probe.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using engine::GameObject;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::Probe;

namespace {

class Lifecycle : public testing_support::TestWorld {
public:
    std::vector<std::string> journal;

    // AddComponent has already run Awake and OnEnable on an active object by the time the mute
    // list is set, unless a build scope is open; neither name is on that list, so no entry depends
    // on it. Muting the other two keeps the expected lists free of a LateUpdate per frame and of
    // fixed steps that depend on the frame time.
    Probe* MakeProbe(const std::string& name, engine::Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        auto* probe = go->AddComponent<Probe>(&journal);
        probe->muted = {"FixedUpdate", "LateUpdate"};
        return probe;
    }
};

struct LifecycleCase {
    const char* name;
    // Takes the fixture as an argument, so the table's lambdas need no capture.
    std::function<void(Lifecycle&)> act;
    std::vector<std::string> expected;
};

TEST_F(Lifecycle, FollowsTheDocumentedOrder) {
    const std::vector<LifecycleCase> cases = {
        {"instantiate outside a build scope awakes at once, starts before the first update",
         [](Lifecycle& t) {
             t.MakeProbe("A");
             // The marker splits the journal: what stands before it came from creating the object,
             // what follows came from the frame.
             t.journal.push_back("--");
             t.Step();
         },
         {"A:Awake", "A:OnEnable", "--", "A:Start", "A:Update"}},
        {"a build scope defers Awake until the tree is complete",
         [](Lifecycle& t) {
             {
                 // While the scope lives, Awake and OnEnable are held back, so "built" comes first
                 // in the journal. The inner braces end the scope before Step. Each object then
                 // gets its Awake and OnEnable as a pair, parent first, while Start reaches both
                 // objects before either gets an Update.
                 engine::BuildScope scope;
                 auto* a = t.MakeProbe("A");
                 t.MakeProbe("B", &a->transform());
                 t.journal.push_back("built");
             }
             t.Step();
         },
         {"built", "A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "A:Start", "B:Start", "A:Update",
          "B:Update"}},
        {"deactivating a parent disables its children; reactivating enables them without a second Awake",
         [](Lifecycle& t) {
             auto* a = t.MakeProbe("A");
             t.MakeProbe("B", &a->transform());
             t.Step();
             t.journal.clear();
             a->gameObject().SetActive(false);
             // This frame adds nothing to the journal, because neither the parent nor the child is
             // active.
             t.Step();
             a->gameObject().SetActive(true);
             t.Step();
         },
         {"A:OnDisable", "B:OnDisable", "A:OnEnable", "B:OnEnable", "A:Update", "B:Update"}},
        {"an object created inactive wakes on its first activation",
         [](Lifecycle& t) {
             auto* go = GameObject::Create("A");
             // Must come before AddComponent, which would wake the probe at once on an active
             // object. That is also why this case doesn't use MakeProbe.
             go->SetActive(false);
             auto* p = go->AddComponent<Probe>(&t.journal);
             p->muted = {"FixedUpdate", "LateUpdate"};
             t.Step();
             t.journal.push_back("--");
             go->SetActive(true);
             t.Step();
         },
         {"--", "A:Awake", "A:OnEnable", "A:Start", "A:Update"}},
        {"destroy during Update: dead at once, torn down at the end of the frame, children too",
         [](Lifecycle& t) {
             auto* a = t.MakeProbe("A");
             auto* b = t.MakeProbe("B", &a->transform());
             auto* c = t.MakeProbe("C");
             t.Step();
             t.journal.clear();
             // The raw pointer b can't tell whether its object is still alive; the Ref can, so the
             // callback keeps a copy of it.
             engine::Ref<Probe> refB(b);
             // Update is noted before this runs, so "A:Update" precedes "B dead". B dies with its
             // parent at once and gets no Update in this frame, yet its OnDisable and OnDestroy
             // wait until C has had its Update. The second Step then adds only "C:Update".
             a->onUpdate = [&t, a, refB] {
                 engine::Destroy(&a->gameObject());
                 t.journal.push_back(refB ? "B alive" : "B dead");
             };
             (void)c;
             t.Step();
             t.Step();
         },
         {"A:Update", "B dead", "C:Update", "A:OnDisable", "B:OnDisable", "A:OnDestroy", "B:OnDestroy",
          "C:Update"}},
        {"instantiate during Update: awoken at once, first Update in the next frame",
         [](Lifecycle& t) {
             auto* a = t.MakeProbe("A");
             t.Step();
             t.journal.clear();
             bool made = false;
             a->onUpdate = [&t, &made] {
                 // Limits the case to one new object; without the flag A's second Update would
                 // make another N. N wakes inside A's Update, but its Start opens the next frame,
                 // ahead of A's Update there.
                 if (!made) {
                     made = true;
                     t.MakeProbe("N");
                 }
             };
             t.Step();
             t.Step();
         },
         {"A:Update", "N:Awake", "N:OnEnable", "N:Start", "A:Update", "N:Update"}},
        {"disabling a component skips its Update; enabling calls OnEnable again, Start only once",
         [](Lifecycle& t) {
             auto* a = t.MakeProbe("A");
             t.Step();
             t.journal.clear();
             a->SetEnabled(false);
             // Adds nothing while the probe is disabled. The expected list holds no Start either,
             // as that ran in the first frame, whose entries were cleared.
             t.Step();
             a->SetEnabled(true);
             t.Step();
         },
         {"A:OnDisable", "A:OnEnable", "A:Update"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each begins with a reset engine. The journal is cleared
        // after the reset, which drops anything the previous case's probes may write while they
        // are torn down.
        engine::PlayerLoop::Reset();
        journal.clear();
        LoadScene([](engine::Scene&) {});
        c.act(*this);
        EXPECT_THAT(journal, ElementsAreArray(c.expected));
    }
}

TEST_F(Lifecycle, SceneLoadDestroysAllButPersistentObjects) {
    LoadBuildList({{"First",
                    [this](engine::Scene&) {
                        MakeProbe("Keep");
                        MakeProbe("Gone");
                        engine::DontDestroyOnLoad(GameObject::Find("Keep"));
                    }},
                   {"Second", [this](engine::Scene&) { MakeProbe("New"); }}});
    Step();
    journal.clear();
    // A successful call only requests the switch. Both old probes still get an Update in the next
    // frame, then "Gone" is torn down and "New" wakes. "Keep" gets no OnDisable and no second
    // Awake.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Second"));
    journal.push_back("requested");
    Step();
    Step();
    EXPECT_THAT(journal,
                ElementsAre("requested", "Keep:Update", "Gone:Update", "Gone:OnDisable", "Gone:OnDestroy",
                            "New:Awake", "New:OnEnable", "New:Start", "Keep:Update", "New:Update"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Second");
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    EXPECT_EQ(GameObject::Find("Gone"), nullptr);
}

TEST_F(Lifecycle, UnknownSceneIsAnErrorAndNothingIsUnloaded) {
    LoadScene([this](engine::Scene&) { MakeProbe("A"); });
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(engine::SceneManager::LoadScene(7));
    Step();
    EXPECT_NE(GameObject::Find("A"), nullptr);
    // One error line for the unknown name and one for the index out of range.
    EXPECT_EQ(ErrorLines().size(), 2u);
}

TEST_F(Lifecycle, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    LoadScene([](engine::Scene&) {});
    auto* a = MakeProbe("Thrower");
    auto* b = MakeProbe("Next");
    Step();
    journal.clear();
    // Thrower was made first and updates first, so the entry for "Next" proves that the loop went
    // on after the exception. Thrower's own entry is there because the probe notes Update before
    // it calls this function.
    a->onUpdate = [] { throw std::runtime_error("boom"); };
    Step();
    EXPECT_THAT(journal, ElementsAre("Thrower:Update", "Next:Update"));
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_EQ(ErrorLines()[0], "Probe.Update on 'Thrower' threw: boom");
    (void)b;
}

TEST_F(Lifecycle, PauseAndQuitReachComponentsBeforeTeardown) {
    LoadScene([](engine::Scene&) {});
    MakeProbe("A");
    Step();
    journal.clear();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(true); // repeated value: no second call
    engine::Application::SetPaused(false);
    // No Step runs after the journal was cleared, so it holds no Update. Quit comes before
    // OnDisable and OnDestroy, which means a component is still enabled when it hears about it.
    engine::PlayerLoop::Shutdown();
    EXPECT_THAT(journal, ElementsAre("A:Pause", "A:Resume", "A:Quit", "A:OnDisable", "A:OnDestroy"));
}

TEST_F(Lifecycle, RefStopsResolvingAfterDestroyAndSlotReuse) {
    LoadScene([](engine::Scene&) {});
    auto* a = MakeProbe("A");
    engine::Ref<Probe> ref(a);
    EXPECT_EQ(ref.Get(), a);
    engine::Destroy(&a->gameObject());
    // The reference goes dead with the Destroy call itself, before the frame that tears the object
    // down.
    EXPECT_FALSE(ref);
    Step();
    auto* b = MakeProbe("B"); // likely reuses the freed slot
    // Even if the new probe took over the old one's place, the old reference must not resolve to
    // it.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(engine::Ref<Probe>(b));
}

TEST_F(Lifecycle, EventDropsSubscribersWhoseOwnerDied) {
    LoadScene([](engine::Scene&) {});
    engine::Event<int> event;
    auto* a = MakeProbe("A");
    auto* b = MakeProbe("B");
    std::vector<std::string> heard;
    // Passing a probe as owner ties the handler to its life. The handler without an owner, further
    // down, ends only through its connection.
    event.Subscribe(a, [&](int v) { heard.push_back("A" + std::to_string(v)); });
    event.Subscribe(b, [&](int v) { heard.push_back("B" + std::to_string(v)); });
    auto free = event.Subscribe([&](int v) { heard.push_back("F" + std::to_string(v)); });
    event.Invoke(1);
    engine::Destroy(&a->gameObject());
    event.Invoke(2);
    free.Disconnect();
    event.Invoke(3);
    // Value 1 reaches all three, 2 misses the destroyed A, and 3 reaches only B because the free
    // handler was disconnected. That leaves one subscriber.
    EXPECT_THAT(heard, ElementsAre("A1", "B1", "F1", "B2", "F2", "B3"));
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST_F(Lifecycle, HostMessagesFromAnotherThreadArriveNextFrameOnTheMainThread) {
    LoadScene([](engine::Scene&) {});
    auto* a = MakeProbe("ShowADManager");
    std::vector<std::string> got;
    // The test body calls Step, so its own thread is the one that must run the handlers.
    const auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    a->RegisterMessage("RewardCallBack", [&](const std::string& arg) {
        got.push_back(arg);
        // One delivery on a wrong thread leaves the flag false for good.
        onMain = onMain && std::this_thread::get_id() == mainThread;
    });
    std::thread sender([] {
        for (int i = 0; i < 100; ++i) {
            engine::SendMessage("ShowADManager", "RewardCallBack", std::to_string(i));
        }
    });
    sender.join();
    // All 100 messages have been posted by now, so an empty list proves that posting doesn't call
    // the handler itself.
    EXPECT_TRUE(got.empty());
    Step();
    ASSERT_EQ(got.size(), 100u);
    EXPECT_EQ(got.front(), "0");
    EXPECT_EQ(got.back(), "99");
    EXPECT_TRUE(onMain);
    // A missing target is reported when the message is delivered, so the warning is looked for
    // after a Step.
    engine::SendMessage("Nobody", "RewardCallBack", "");
    Step();
    EXPECT_EQ(CountLogsContaining("no active object named 'Nobody'"), 1);
}

TEST_F(Lifecycle, HostMessagesPostedWhileFramesRunAreEachDeliveredOnceInOrder) {
    // The frame looks at the queue without its lock when nothing is posted: a message posted meanwhile
    // must still arrive, at the latest one frame later.
    LoadScene([](engine::Scene&) {});
    auto* a = MakeProbe("ShowADManager");
    std::vector<int> got;
    // The list needs no lock: the handler runs on the thread that calls Step, the same one that
    // reads the size below.
    a->RegisterMessage("RewardCallBack", [&](const std::string& arg) { got.push_back(std::stoi(arg)); });
    constexpr int COUNT = 3000;
    std::thread sender([] {
        for (int i = 0; i < COUNT; ++i) {
            engine::SendMessage("ShowADManager", "RewardCallBack", std::to_string(i));
            // Yields after every 64th message so that posting and frames interleave more.
            if (i % 64 == 0) {
                std::this_thread::yield();
            }
        }
    });
    // A lost message would otherwise keep the loop below running for ever; with the limit it ends
    // as a failed size check.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (got.size() < static_cast<std::size_t>(COUNT) && std::chrono::steady_clock::now() < giveUp) {
        Step();
    }
    // Joining first guarantees that nothing is posted during or after the last Step.
    sender.join();
    Step(); // anything still queued arrives now
    ASSERT_EQ(got.size(), static_cast<std::size_t>(COUNT));
    for (int i = 0; i < COUNT; ++i) {
        // With the size already checked, value i at index i rules out loss, repeats and reordering
        // together.
        ASSERT_EQ(got[static_cast<std::size_t>(i)], i);
    }
    EXPECT_EQ(engine::MessageQueue::PendingCount(), 0u);
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
    LoadScene([](engine::Scene&) {});
    int fixed = 0;
    struct Counter : engine::Component {
        int* n;
        explicit Counter(int* c) : n(c) {}
        void FixedUpdate() override { ++*n; }
    };
    GameObject::Create("F")->AddComponent<Counter>(&fixed);
    dt = 0.01f;
    // 100 frames of 0.01 s make one second, and 50 calls mean a fixed step of 0.02 s. At half
    // speed the same frames cover 0.5 s and add 25, giving 75; at scale 0 they add none.
    Step(100); // one second: 50 fixed steps
    EXPECT_EQ(fixed, 50);
    engine::Time::SetTimeScale(0.5f);
    Step(100);
    EXPECT_EQ(fixed, 75);
    engine::Time::SetTimeScale(0.0f);
    Step(100);
    EXPECT_EQ(fixed, 75);
}

// The loops call only the frame callbacks a type overrides, itself or through a base class, and keep
// that knowledge beside each component as destroyed ones are compacted away.
TEST_F(Lifecycle, FrameCallbacksReachEveryTypeThatOverridesThemAcrossCompaction) {
    LoadScene([](engine::Scene&) {});
    struct Quiet : engine::Component {};
    struct Updates : engine::Component {
        std::vector<std::string>* log;
        explicit Updates(std::vector<std::string>* l) : log(l) {}
        void Update() override { log->push_back(gameObject().name() + ".Update"); }
    };
    // Has no Update of its own, so it is called only if the check for overrides looks through the
    // base class.
    struct Inherits : Updates {
        using Updates::Updates;
    };
    struct Late : engine::Component {
        std::vector<std::string>* log;
        explicit Late(std::vector<std::string>* l) : log(l) {}
        void FixedUpdate() override { log->push_back(gameObject().name() + ".FixedUpdate"); }
        void LateUpdate() override { log->push_back(gameObject().name() + ".LateUpdate"); }
    };
    // The object to be destroyed comes first in creation order, so removing it shifts those behind
    // it. If what is known about each component didn't move along, the wrong ones would be called.
    GameObject* quiet = GameObject::Create("Q");
    quiet->AddComponent<Quiet>();
    GameObject::Create("Q2")->AddComponent<Quiet>();
    GameObject::Create("U")->AddComponent<Updates>(&journal);
    GameObject::Create("I")->AddComponent<Inherits>(&journal);
    engine::Destroy(quiet);
    Step(1);
    journal.clear();
    GameObject::Create("L")->AddComponent<Late>(&journal); // joins the list after the compaction
    // One whole fixed step per frame. The first frame after this gives no FixedUpdate, the second
    // gives one, ahead of the Updates.
    dt = 0.02f;
    Step(1);
    EXPECT_THAT(journal, ElementsAre("U.Update", "I.Update", "L.LateUpdate"));
    Step(1);
    // The journal was not cleared in between, so this list repeats the first frame's three
    // entries.
    EXPECT_THAT(journal, ElementsAre("U.Update", "I.Update", "L.LateUpdate", "L.FixedUpdate", "U.Update",
                                     "I.Update", "L.LateUpdate"));
}

} // namespace
