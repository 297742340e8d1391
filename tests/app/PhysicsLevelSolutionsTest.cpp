// Proof of play: every level of the physics puzzle pack ships with a recorded solution
// (assets/levels/solutions/<level file>.json, a runner script of drags), and each is replayed here in the
// headless runner from its level to a win. A level that its solution no longer wins fails here; after
// changing a level, rerun tools/physicslevels/make_levels.py, which writes both.
#include "app/Runner.h"
#include "engine/data/PlayerPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace physics_solutions_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path& Levels() {
    static const fs::path levels = fs::path(MINIBOX_SOURCE_DIR) / "assets" / "levels";
    return levels;
}

struct Solution {
    int index;        // the level's place in the pack
    std::string name; // the level file's name without extension ("01-Level01")
};

/// The pack's level files in pack order, each paired with its solution.
std::vector<Solution> Solutions() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Levels())) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = ".prefab.json";
        if (file.size() > suffix.size() && file.ends_with(suffix)) {
            names.push_back(file.substr(0, file.size() - suffix.size()));
        }
    }
    std::sort(names.begin(), names.end());
    std::vector<Solution> out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        out.push_back({static_cast<int>(i), names[i]});
    }
    return out;
}

class PhysicsLevelSolutions : public ::testing::TestWithParam<Solution> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / fmt::format("minibox-solution-{}-{}", ::getpid(), GetParam().index);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_P(PhysicsLevelSolutions, TheRecordedSolutionWinsItsLevel) {
    const Solution& level = GetParam();
    const fs::path script = Levels() / "solutions" / (level.name + ".json");
    ASSERT_TRUE(fs::exists(script)) << "every level ships with its solution: " << script;
    const fs::path prefs = dir / "prefs.sqlite3";
    ASSERT_TRUE(engine::PlayerPrefs::Open(prefs));
    engine::PlayerPrefs::SetInt("Level", level.index);
    engine::PlayerPrefs::Close();

    std::ostringstream out;
    std::ostringstream err;
    const int status =
        app::Runner::Run({"--headless", "--scene", "PhysicsLevels", "--prefs", prefs.string(), "--trace",
                          (dir / "trace.jsonl").string(), "--script", script.string(), "--seed", "1"},
                         out, err);
    ASSERT_EQ(status, 0) << err.str();
    std::vector<std::string> logs;
    std::vector<std::string> errors;
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
        const json event = json::parse(line);
        if (event.at("kind") == "log") {
            logs.push_back(event.at("text"));
        } else if (event.at("kind") == "error") {
            errors.push_back(event.at("text"));
        }
    }
    EXPECT_THAT(errors, ::testing::IsEmpty());
    EXPECT_THAT(logs, ::testing::Contains(fmt::format("[GameManager] level {} won", level.index)))
        << level.name << " was not won by its solution";
    EXPECT_THAT(logs, ::testing::Each(::testing::Not(::testing::AllOf(
                          ::testing::StartsWith("[GameManager] level "), ::testing::EndsWith(" won"),
                          ::testing::Not(::testing::HasSubstr(fmt::format(" {} won", level.index)))))))
        << "no other level was won";
}

INSTANTIATE_TEST_SUITE_P(Pack, PhysicsLevelSolutions, ::testing::ValuesIn(Solutions()), [](const auto& c) {
    std::string name = c.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return "Level" + name;
});

} // namespace
} // namespace physics_solutions_test
