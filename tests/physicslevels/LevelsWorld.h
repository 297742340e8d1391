#pragma once
// LevelsWorld: the physics levels' scene booted headless on the 1080 × 1920 reference screen over a pack of
// small levels written by the test into a scratch assets root (the shared parts, the drop, the juice and
// the hand's animation, are copied from the game's assets). A level here is a prefab built from parts:
// a goal trigger, an item, a water source, whatever the test needs.
#include "support/TestWorld.h"

#include "channel/ADManager.h"
#include "channel/ChannelResets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "physicslevels/GameManager.h"
#include "physicslevels/PhysicsLevelComponents.h"
#include "physicslevels/PhysicsLevelSounds.h"
#include "physicslevels/PhysicsLevelsScene.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace levels_test {

namespace fs = std::filesystem;
using nlohmann::json;
using physicslevels::GameManager;

/// A level template: a Level on the root (camera data, title, kind) over the given objects.
inline json LevelJson(const std::string& name, const std::string& kind, std::vector<json> children,
                      glm::vec2 camPos = {0, 0}, int cameSize = 8) {
    children.insert(children.begin(),
                    json{{"name", "CamPos"}, {"transform", {{"position", {camPos.x, camPos.y, 0}}}}});
    return {{"name", name},
            {"components",
             {{{"type", "Level"},
               {"fields",
                {{"LeveEnum", kind},
                 {"CamPos", "CamPos"},
                 {"CameSize", cameSize},
                 {"LeveName", {{"zh", name + " 中"}, {"en", name + " en"}}}}}}}},
            {"children", children}};
}

/// A static trigger box with the given components.
inline json Trigger(const std::string& name, glm::vec2 at, glm::vec2 size, std::vector<json> components,
                    const std::string& tag = "Untagged") {
    components.insert(
        components.begin(),
        json{{"type", "BoxCollider2D"}, {"fields", {{"size", {size.x, size.y}}, {"isTrigger", true}}}});
    return {{"name", name},
            {"tag", tag},
            {"transform", {{"position", {at.x, at.y, 0}}}},
            {"components", components}};
}

/// A weightless dynamic circle (it stays where a test puts it) with a tag and extra components.
inline json Body(const std::string& name, glm::vec2 at, const std::string& tag, std::vector<json> extra = {},
                 float radius = 0.3f) {
    std::vector<json> components = {
        {{"type", "Rigidbody2D"},
         {"fields", {{"bodyType", "Dynamic"}, {"gravityScale", 0}, {"mass", 0.25}, {"drag", 5}}}},
        {{"type", "CircleCollider2D"}, {"fields", {{"radius", radius}}}}};
    components.insert(components.end(), extra.begin(), extra.end());
    return {{"name", name},
            {"tag", tag},
            {"transform", {{"position", {at.x, at.y, 0}}}},
            {"components", components}};
}

/// A level won by bringing "Ball" (an Item) into "Goal" (a reach goal) on the right.
inline json ReachLevel(const std::string& name, const std::string& kind = "Eat", glm::vec2 camPos = {0, 0}) {
    return LevelJson(name, kind,
                     {Trigger("Goal", {3, 0}, {1, 1}, {{{"type", "LevelClearTriggerCount"}}}),
                      Body("Ball", {-3, 0}, "Item")},
                     camPos);
}

class LevelsWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        channel::ChannelResets::Register();
        physicslevels::PhysicsLevelSounds::Register();
        physicslevels::RegisterPhysicsLevelComponents();
        TestWorld::SetUp();
        root = fs::temp_directory_path() /
               fmt::format("minibox-levels-{}-{}", ::getpid(),
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        const fs::path assets = fs::path(MINIBOX_SOURCE_DIR) / "assets";
        for (const char* part : {"anim/HandClick.json", "physicslevels/WaterDrop.prefab.json",
                                 "effects/BloodExplosion.prefab.json"}) {
            fs::create_directories((root / part).parent_path());
            fs::copy_file(assets / part, root / part);
        }
        fs::create_directories(root / "levels");
        engine::Resources::SetRoot(root);
    }
    void TearDown() override {
        TestWorld::TearDown();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    /// Writes levels/<file>.prefab.json.
    void WriteLevel(const std::string& file, const json& level) { WriteText(file, level.dump(1)); }
    void WriteText(const std::string& file, const std::string& text) {
        std::ofstream(root / "levels" / (file + ".prefab.json")) << text;
    }
    /// A pack of n reach levels "L0".."L<n-1>"; kinds[i] when given.
    void WritePack(int n, std::vector<std::string> kinds = {}) {
        for (int i = 0; i < n; ++i) {
            const std::string kind = i < static_cast<int>(kinds.size()) ? kinds[i] : "Eat";
            WriteLevel(fmt::format("{:02}", i), ReachLevel(fmt::format("L{}", i), kind));
        }
    }

    /// Loads the scene behind a hub (build index 0) and runs its first frame.
    void Boot(std::optional<int> stored = std::nullopt) {
        if (stored) {
            engine::PlayerPrefs::SetInt(GameManager::LEVEL_KEY, *stored);
        }
        LoadBuildList({{"Hub", [](engine::Scene&) { engine::GameObject::Create("HubMarker"); }},
                       {physicslevels::PhysicsLevelsScene::NAME, physicslevels::PhysicsLevelsScene::Build}},
                      1);
        Step();
    }

    static GameManager& Manager() { return *GameManager::instance(); }
    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
    static int Stored() { return engine::PlayerPrefs::GetInt(GameManager::LEVEL_KEY, -1); }
    /// The name of the live level's root ("L1(Clone)").
    static std::string LiveName() {
        engine::GameObject* live = Manager().CurrLevel.Get();
        return live != nullptr ? live->name() : "";
    }
    /// An object of the live level by its path below the level's root.
    static engine::GameObject* InLevel(const std::string& path) {
        engine::GameObject* live = Manager().CurrLevel.Get();
        if (live == nullptr) {
            return nullptr;
        }
        engine::Transform* found = live->transform().Find(path);
        return found != nullptr ? &found->gameObject() : nullptr;
    }
    int HostCalls(const std::string& method) {
        int n = 0;
        for (const auto& call : host().calls()) {
            n += call.method == method ? 1 : 0;
        }
        return n;
    }
    /// Moves an object to a world point (and lets the physics see it).
    void MoveTo(engine::GameObject& object, glm::vec2 at) {
        object.transform().SetPosition({at.x, at.y, 0});
        Step(2);
    }
    /// The host's reward message, as a watched video sends it.
    void WatchVideo() {
        host().Reply(channel::ADManager::OBJECT_NAME, channel::ADManager::REWARD_METHOD, "");
        Step();
    }
    /// A world point as a screen pixel through the scene's camera.
    static glm::vec2 Screen(glm::vec2 world) {
        const glm::vec3 s = Manager().MainCam->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }

    fs::path root;
};

} // namespace levels_test
