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

/// The level builder for one course, with the game's other templates. It wakes with its values set: it
/// checks only these templates, and a list is given so that it reads no level list of its own.
WorldControl& MakeCourseWorld(const LevelSimulation::Course& course, const LevelSimulation::Templates& t) {
    auto* object = engine::GameObject::Create("World");
    object->SetActive(false);
    auto* world = object->AddComponent<WorldControl>();
    if (course.kind == LevelSimulation::ECourseKind::Level) {
        world->roomsPrefabs = {course.prefab};
        world->randomLevels = {RandomLevel{}};
    } else {
        // Level 0 of no hand-made levels is assembled: the room, then the finish room at its exit.
        world->randomRooms.prefabs = {course.prefab, t.finishRoom};
        world->randomLevels = {RandomLevel{{0, 1}}};
    }
    world->emptyRoomPrefab = t.emptyRoom;
    world->finishRoomPrefab = t.finishRoom;
    world->finishPrefab = t.finish;
    world->titlePrefab = t.title;
    world->CheckpointPrefab = t.checkpoint;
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

LevelSimulation::Result LevelSimulation::Run(const Course& course, const std::vector<long>& taps) const {
    Result result;
    WorldControl* world = nullptr;
    BottleControl* bottle = nullptr;
    GamePlayControl* play = nullptr;
    const ErrorCapture errors;
    StartAfresh(settings_.seed, [&](engine::Scene&) {
        SkyhopScene::RegisterComponents();
        world = &MakeCourseWorld(course, templates_);
        bottle = &BottleRig::Create();
        play = engine::GameObject::Create("GamePlayControl")->AddComponent<GamePlayControl>();
        play->bottle = bottle;
        play->world = world;
    });
    // The first frame starts every component, as the game's first frame does; then the game manager's
    // level start: build, place the bottle with its distance counted from there, and play.
    engine::PlayerLoop::RunFrame(settings_.frameSeconds);
    GameData::Instance().CurrentLevel = 0;
    world->SetupScene();
    result.error = CheckBuilt(*world, course);
    if (result.error.empty() && !errors.lines().empty()) {
        result.error = errors.lines().front();
    }
    if (!result.error.empty()) {
        StartAfresh(settings_.seed, nullptr);
        return result;
    }
    bottle->SpawnAtPosition(world->LastCheckpoint());
    play->RunGame();

    long frame = 0;
    std::size_t nextTap = 0;
    engine::PlayerLoop::AddSystem(engine::EPlayerLoopPhase::Input, TAP_SYSTEM, [&] {
        while (nextTap < taps.size() && taps[nextTap] <= frame) {
            const bool taken = taps[nextTap] == frame;
            ++nextTap;
            if (!taken) {
                continue; // a list out of order: a tap for a frame gone by is dropped
            }
            const int before = bottle->jumps;
            play->Backdrop_PointerDown();
            result.kicks += bottle->jumps != before ? 1 : 0;
        }
    });

    const long lastTap = taps.empty() ? 0 : taps.back();
    const long end = lastTap + settings_.maxFramesAfterLastTap;
    int grounded = 0;
    result.outcome = EOutcome::TimedOut;
    for (frame = 1; frame <= end; ++frame) {
        engine::PlayerLoop::RunFrame(settings_.frameSeconds);
        result.frame = frame;
        if (settings_.observe) {
            settings_.observe(frame);
        }
        if (result.finishFrame < 0 && play->IsWon()) {
            result.finishFrame = frame;
        }
        if (bottle->CurrentState() == BottleControl::State::Died) {
            result.outcome = EOutcome::Died;
            break;
        }
        grounded = bottle->IsInAir() ? 0 : grounded + 1;
        const engine::Rigidbody& body = *bottle->body;
        const bool standing = grounded >= settings_.settleFrames &&
                              Tilt(bottle->NormBodyAngle()) <= settings_.standTilt &&
                              glm::length(body.angularVelocity()) < settings_.standSpin &&
                              std::abs(body.velocity().y) < settings_.standRise;
        if (standing && result.finishFrame >= 0) {
            result.outcome = EOutcome::Won;
            break;
        }
        if (standing && frame > lastTap) {
            result.outcome = EOutcome::Standing;
            break;
        }
    }
    result.position = bottle->transform().position();
    result.angle = bottle->NormBodyAngle();
    engine::PlayerLoop::RemoveSystem(TAP_SYSTEM);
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
