// LevelSimulation's sections: a fresh start, the course's world, the catalogue, a run, names.
#include "bottle/LevelSimulation.h"

#include "bottle/BottleControl.h"
#include "bottle/BottleRig.h"
#include "bottle/GameData.h"
#include "bottle/GamePlayControl.h"
#include "bottle/RoomDef.h"
#include "bottle/SkyhopScene.h"
#include "bottle/WorldControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace bottle {

namespace {

constexpr const char* SCENE_NAME = "BottleSimulation";
constexpr const char* TAP_SYSTEM = "bottle.simulation-taps";
constexpr int LAYER_COUNT = 32;

// ---- a fresh start -------------------------------------------------------------------------------------

/// The project's layer names: the reset that starts a run restores the built-in table, and the bottle
/// finds the floor and itself by name.
class LayerTable {
public:
    LayerTable() {
        for (int i = 0; i < LAYER_COUNT; ++i) {
            names_[static_cast<std::size_t>(i)] = engine::Layers::LayerToName(i);
        }
    }
    void Restore() const {
        for (int i = 0; i < LAYER_COUNT; ++i) {
            if (!names_[static_cast<std::size_t>(i)].empty()) {
                engine::Layers::Define(i, names_[static_cast<std::size_t>(i)]);
            }
        }
    }

private:
    std::array<std::string, LAYER_COUNT> names_;
};

/// Drops every scene and object, puts time, the fixed-step phase and every registered static back at
/// their start, then (unless build is empty) loads a scene of its own made by build.
void StartAfresh(std::uint32_t seed, std::function<void(engine::Scene&)> build) {
    const LayerTable layers;
    engine::PlayerLoop::Reset();
    layers.Restore();
    engine::Random::InitState(seed);
    if (build) {
        engine::SceneManager::SetBuildList({{SCENE_NAME, std::move(build)}});
        engine::SceneManager::LoadSceneNow(0);
    }
}

/// Collects the error lines logged while it lives.
class ErrorCapture {
public:
    ErrorCapture()
        : sink_([this](engine::ELogLevel level, std::string_view text) {
              if (level == engine::ELogLevel::Error) {
                  lines_.emplace_back(text);
              }
          }) {}
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    engine::ScopedLogSink sink_;
};

std::string FileStem(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ---- the course's world --------------------------------------------------------------------------------

/// Gives the level builder the course and the game's other templates.
void SetTemplates(WorldControl& world, const LevelSimulation::Course& course,
                  const LevelSimulation::Templates& t) {
    if (course.kind == LevelSimulation::ECourseKind::Level) {
        world.roomsPrefabs = {course.prefab};
    } else {
        // Level 0 of no hand-made levels is assembled: the room, then the finish room at its exit.
        world.randomRooms.prefabs = {course.prefab, t.finishRoom};
    }
    world.emptyRoomPrefab = t.emptyRoom;
    world.finishRoomPrefab = t.finishRoom;
    world.finishPrefab = t.finish;
    world.titlePrefab = t.title;
    world.CheckpointPrefab = t.checkpoint;
}

/// The level builder for one course. With `templates` it wakes with them and checks them, as the game's
/// does; without, it wakes with none (the caller gives them after, having seen them pass before). It is
/// given a level list either way, so that it reads none of its own.
WorldControl& MakeCourseWorld(const LevelSimulation::Course& course, const LevelSimulation::Templates& t,
                              bool templates) {
    auto* object = engine::GameObject::Create("World");
    object->SetActive(false);
    auto* world = object->AddComponent<WorldControl>();
    world->randomLevels = {course.kind == LevelSimulation::ECourseKind::Level ? RandomLevel{}
                                                                              : RandomLevel{{0, 1}}};
    if (templates) {
        SetTemplates(*world, course, t);
    }
    object->SetActive(true);
    return *world;
}

/// "" when the built level is the course's: [empty, course, empty] or [empty, room, finish room, empty].
std::string CheckBuilt(const WorldControl& world, const LevelSimulation::Course& course) {
    const std::size_t expected = course.kind == LevelSimulation::ECourseKind::Level ? 3 : 4;
    if (world.Rooms().size() != expected) {
        return fmt::format("the level of '{}' has {} rooms instead of {}", course.prefab,
                           world.Rooms().size(), expected);
    }
    if (world.Rooms()[1].Get() == nullptr) {
        return fmt::format("the room '{}' is gone", course.prefab);
    }
    return "";
}

float Tilt(float angle) {
    return std::min(angle, 360.0f - angle);
}

} // namespace

// ---- the catalogue -------------------------------------------------------------------------------------

const LevelSimulation::Course* LevelSimulation::Catalogue::Find(ECourseKind kind,
                                                                const std::string& name) const {
    for (const Course& course : courses) {
        if (course.kind == kind && course.name == name) {
            return &course;
        }
    }
    return nullptr;
}

LevelSimulation::LevelSimulation(Templates templates) : LevelSimulation(std::move(templates), Settings{}) {}

LevelSimulation::LevelSimulation(Templates templates, Settings settings)
    : templates_(std::move(templates)), settings_(settings) {}

LevelSimulation::Catalogue LevelSimulation::GameCatalogue() {
    Catalogue catalogue;
    const ErrorCapture errors;
    StartAfresh(1, [&catalogue](engine::Scene&) {
        SkyhopScene::RegisterComponents();
        const WorldControl& world = SkyhopScene::BuildWorld();
        catalogue.templates = {world.emptyRoomPrefab, world.finishRoomPrefab, world.finishPrefab,
                               world.titlePrefab, world.CheckpointPrefab};
        for (const std::string& path : world.roomsPrefabs) {
            catalogue.courses.push_back({FileStem(path), ECourseKind::Level, path});
        }
        for (const std::string& path : world.randomRooms.prefabs) {
            catalogue.courses.push_back({FileStem(path), ECourseKind::Room, path});
        }
    });
    StartAfresh(1, nullptr);
    catalogue.problems = errors.lines();
    return catalogue;
}

// ---- a run ---------------------------------------------------------------------------------------------

namespace {

/// The objects of a run's scene that the run drives and reads.
struct CourseScene {
    WorldControl* world = nullptr;
    BottleControl* bottle = nullptr;
    GamePlayControl* play = nullptr;
};

/// The part of the game's scene that plays: the level builder, the bottle and the play controller.
CourseScene LoadCourseScene(const LevelSimulation::Course& course,
                            const LevelSimulation::Templates& templates, std::uint32_t seed, bool checked) {
    CourseScene scene;
    StartAfresh(seed, [&](engine::Scene&) {
        SkyhopScene::RegisterComponents();
        scene.world = &MakeCourseWorld(course, templates, !checked);
        scene.bottle = &BottleRig::Create();
        scene.play = engine::GameObject::Create("GamePlayControl")->AddComponent<GamePlayControl>();
        scene.play->bottle = scene.bottle;
        scene.play->world = scene.world;
    });
    if (checked) {
        SetTemplates(*scene.world, course, templates);
    }
    return scene;
}

/// Delivers the taps in their frames' input phase while it lives, as the tap backdrop hands a press on
/// to the play controller; counts the taps the bottle took as kicks.
class TapDelivery {
public:
    TapDelivery(const std::vector<long>& taps, const CourseScene& scene, const long& frame, int& kicks) {
        engine::PlayerLoop::AddSystem(
            engine::EPlayerLoopPhase::Input, TAP_SYSTEM,
            [&taps, scene, &frame, &kicks, next = std::size_t{0}]() mutable {
                for (; next < taps.size() && taps[next] <= frame; ++next) {
                    if (taps[next] != frame) {
                        continue; // a list out of order: a tap for a frame gone by is dropped
                    }
                    const int before = scene.bottle->jumps;
                    scene.play->Backdrop_PointerDown();
                    kicks += scene.bottle->jumps != before ? 1 : 0;
                }
            });
    }
    ~TapDelivery() { engine::PlayerLoop::RemoveSystem(TAP_SYSTEM); }
    TapDelivery(const TapDelivery&) = delete;
    TapDelivery& operator=(const TapDelivery&) = delete;
};

bool Standing(const BottleControl& bottle, int grounded, const LevelSimulation::Settings& s) {
    const engine::Rigidbody& body = *bottle.body;
    return grounded >= s.settleFrames && Tilt(bottle.NormBodyAngle()) <= s.standTilt &&
           glm::length(body.angularVelocity()) < s.standSpin && std::abs(body.velocity().y) < s.standRise;
}

/// Runs frames until the course is won, the bottle dies, or, after the last tap, stands or runs out of time.
void PlayFrames(const CourseScene& scene, const std::vector<long>& taps, const LevelSimulation::Settings& s,
                LevelSimulation::Result& result) {
    long frame = 0;
    const TapDelivery delivery(taps, scene, frame, result.kicks);
    const long lastTap = taps.empty() ? 0 : taps.back();
    int grounded = 0;
    result.outcome = LevelSimulation::EOutcome::TimedOut;
    for (frame = 1; frame <= lastTap + s.maxFramesAfterLastTap; ++frame) {
        engine::PlayerLoop::RunFrame(s.frameSeconds);
        result.frame = frame;
        if (s.observe) {
            s.observe(frame);
        }
        if (result.finishFrame < 0 && scene.play->IsWon()) {
            result.finishFrame = frame;
        }
        if (scene.bottle->CurrentState() == BottleControl::State::Died) {
            result.outcome = LevelSimulation::EOutcome::Died;
            return;
        }
        grounded = scene.bottle->IsInAir() ? 0 : grounded + 1;
        const bool standing = Standing(*scene.bottle, grounded, s);
        if (standing && result.finishFrame >= 0) {
            result.outcome = LevelSimulation::EOutcome::Won;
            return;
        }
        if (standing && frame > lastTap) {
            result.outcome = LevelSimulation::EOutcome::Standing;
            return;
        }
    }
}

} // namespace

LevelSimulation::Result LevelSimulation::Run(const Course& course, const std::vector<long>& taps) const {
    Result result;
    const ErrorCapture errors;
    const bool checked = checked_.contains(course.prefab);
    const CourseScene scene = LoadCourseScene(course, templates_, settings_.seed, checked);
    // The first frame starts every component, as the game's first frame does; then the game manager's
    // level start: build, place the bottle with its distance counted from there, and play.
    engine::PlayerLoop::RunFrame(settings_.frameSeconds);
    GameData::Instance().CurrentLevel = 0;
    scene.world->SetupScene();
    result.error = CheckBuilt(*scene.world, course);
    if (result.error.empty() && !errors.lines().empty()) {
        result.error = errors.lines().front();
    }
    if (result.error.empty()) {
        // Checking the templates costs a third of a run; once they have passed, later runs skip it.
        checked_.insert(course.prefab);
        scene.bottle->SpawnAtPosition(scene.world->LastCheckpoint());
        scene.play->RunGame();
        PlayFrames(scene, taps, settings_, result);
        result.position = scene.bottle->transform().position();
        result.angle = scene.bottle->NormBodyAngle();
        if (!errors.lines().empty()) {
            result.error = errors.lines().front();
        }
    }
    StartAfresh(settings_.seed, nullptr);
    return result;
}

// ---- names ---------------------------------------------------------------------------------------------

const char* LevelSimulation::KindName(ECourseKind kind) {
    return kind == ECourseKind::Level ? "level" : "room";
}

const char* LevelSimulation::OutcomeName(EOutcome outcome) {
    switch (outcome) {
    case EOutcome::Standing:
        return "standing";
    case EOutcome::Won:
        return "won";
    case EOutcome::Died:
        return "died";
    case EOutcome::TimedOut:
        return "timed out";
    case EOutcome::Broken:
        return "broken";
    }
    return "?";
}

} // namespace bottle
