// The layer check on scratch checkouts: a tree that keeps its layers passes; each planted include or
// declaration that breaks a rule is refused with its file, its line and the rule.
#include "IncludeCheck.h"
#include "LayerManifest.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using layercheck::IncludeCheck;
using layercheck::LayerFinding;
using layercheck::LayerManifest;
using layercheck::LayerUnit;

// Replaces a file that is already there. The stream is a temporary, so it is closed when the
// statement ends and the text is on disk before the next line reads it.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A small checkout: two engine libraries, the shared game libraries, two games, the app, a test program
// and the test support, each including only what its layer and its declaration allow.
class LayerCheckTest : public testing::Test {
protected:
    // Builds the clean tree that the tests start from. A test plants one change on top of it, so
    // what Check() then finds comes from that change alone.
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side in different
        // processes apart. A parameterised test's name holds a slash, so its root is a folder
        // within a folder.
        root = fs::temp_directory_path() /
               fmt::format("minibox-layers-{}-{}", ::getpid(),
                           testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended early may have left under the same name; a path that does
        // not exist is no error.
        fs::remove_all(root);
        Unit("engine_core", "engine_core", "src/engine/core", {});
        Unit("engine_render", "engine_render", "src/engine/render", {"engine_core"});
        Unit("engine_input", "engine_input", "src/engine/input", {"engine_core"});
        Unit("engine_ui", "engine_ui", "src/engine/ui", {"engine_core", "engine_render"});
        Unit("common", "common", "src/common", {"engine_core"});
        Unit("channel", "channel", "src/channel", {"common", "engine_core"});
        Unit("hub", "hub", "src/hub", {"channel", "engine_core"});
        Unit("bottle", "bottle", "src/bottle", {"engine_core", "engine_ui"});
        // This folder lies inside bottle's own, so a file below src/bottle/ui has two units whose
        // folder contains it. The cases on a game's own screens rest on it counting as bottle_ui
        // and not as bottle.
        Unit("bottle_ui", "bottle_ui", "src/bottle/ui", {"bottle", "engine_ui"});
        Unit("app", "app", "src/app", {"hub", "bottle", "bottle_ui", "engine_ui"});
        // The support code and the tests borrow a layer from the code they stand beside. So
        // engine_render may not include the support, which ranks as engine_ui, and hub_tests is
        // held to the rules of the hub game.
        Unit("test_support", "engine_ui", "tests/support", {"engine_core"});
        Unit("engine_tests", "engine_ui", "tests/engine", {"engine_ui", "test_support"});
        Unit("hub_tests", "hub", "tests/hub", {"hub", "test_support"});

        Write(root / "src/engine/core/Log.h", "#pragma once\n#include <string>\n");
        // Names the same header once as a neighbour and once by its path from src; both forms
        // count as includes of ours.
        Write(root / "src/engine/core/Log.cpp", "#include \"Log.h\"\n#include \"engine/core/Log.h\"\n");
        Write(root / "src/engine/render/Mesh.h", "#pragma once\n#include \"engine/core/Log.h\"\n");
        Write(root / "src/engine/input/Pointer.h", "#pragma once\n#include \"engine/core/Log.h\"\n");
        Write(root / "src/engine/ui/Button.h", "#pragma once\n#include \"engine/render/Mesh.h\"\n");
        Write(root / "src/common/Fsm.h", "#pragma once\n#include \"engine/core/Log.h\"\n");
        Write(root / "src/channel/Ads.h", "#pragma once\n#include \"common/Fsm.h\"\n");
        Write(root / "src/hub/Hub.h", "#pragma once\n#include \"channel/Ads.h\"\n#include <vector>\n");
        Write(root / "src/bottle/Bottle.h", "#pragma once\n#include \"engine/ui/Button.h\"\n");
        Write(root / "src/bottle/ui/Menu.h", "#pragma once\n#include \"bottle/Bottle.h\"\n");
        // Only the app draws on two games and on a game's screens, so this file shows that what is
        // refused elsewhere is allowed here.
        Write(root / "src/app/Scenes.cpp",
              "#include \"hub/Hub.h\"\n#include \"bottle/Bottle.h\"\n#include \"bottle/ui/Menu.h\"\n");
        Write(root / "tests/support/World.h", "#pragma once\n#include \"engine/core/Log.h\"\n");
        Write(root / "tests/engine/ui/ButtonTest.cpp",
              "#include \"engine/ui/Button.h\"\n#include \"support/World.h\"\n");
        Write(root / "tests/hub/HubTest.cpp", "#include \"hub/Hub.h\"\n#include \"support/World.h\"\n");
    }
    void TearDown() override { fs::remove_all(root); }

    void Unit(std::string name, std::string layer, std::string folder, std::vector<std::string> uses) {
        const std::string listFile = folder + "/CMakeLists.txt";
        std::string declaration = "minibox_library(" + name + " USES";
        for (const std::string& used : uses) {
            declaration += "\n  " + used;
        }
        // Has to come before the entry is added, which moves the name, the folder and the uses
        // away.
        Write(root / listFile, declaration + ")\n");
        manifest.Add(
            LayerUnit{std::move(name), std::move(layer), {std::move(folder)}, std::move(uses), listFile});
    }

    // Reads the tree anew at each call, so files and units added after SetUp are seen.
    std::vector<LayerFinding> Check() const { return IncludeCheck::Run(root, manifest).findings; }

    fs::path root;
    // Folders and list files are kept relative to root here; the test of the program makes them
    // absolute itself.
    LayerManifest manifest;
};

TEST_F(LayerCheckTest, ATreeThatKeepsItsLayersPasses) {
    const auto result = IncludeCheck::Run(root, manifest);
    // The first finding is printed on failure; the test for an empty list keeps front() from being
    // called on one.
    EXPECT_THAT(result.findings, testing::IsEmpty())
        << (result.findings.empty() ? "" : IncludeCheck::Format(result.findings.front()));
    // The sources written by SetUp. The thirteen CMakeLists.txt files beside them are not counted.
    EXPECT_EQ(result.files, 14);
    // By file: Log.cpp 2, Scenes.cpp 3, ButtonTest.cpp 2 and HubTest.cpp 2 make 9, and the nine
    // headers other than core's Log.h add one each.
    EXPECT_EQ(result.includes, 18); // <string> and <vector> are none of ours
}

// One forbidden include and the rule it must be refused by. The name becomes the end of the test's
// name, so it has to be unique and made of letters, digits and underscores. The include carries
// its own quotes or angle brackets.
struct PlantedInclude {
    const char* name;
    const char* file; // planted with two lines: a pragma, then the include
    const char* include;
    const char* rule;
};

class PlantedIncludeTest : public LayerCheckTest, public testing::WithParamInterface<PlantedInclude> {};

// Exactly one finding is expected, even where the include breaks the declaration as well: hub does
// not declare bottle either, yet only the rule on games is reported.
TEST_P(PlantedIncludeTest, IsRefusedWithItsFileLineAndRule) {
    const PlantedInclude& c = GetParam();
    Write(root / c.file, fmt::format("#pragma once\n#include {}\n", c.include));
    const std::vector<LayerFinding> findings = Check();
    // An ASSERT, since the lines below index the first finding.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].file, c.file);
    EXPECT_EQ(findings[0].line, 2);
    EXPECT_EQ(findings[0].rule, c.rule);
}

// The cases go rule by rule. An include of equal rank is refused like one upward (render to
// input), and the shared libraries fall under the rule on games, even common including channel.
// The last case breaks no layer rule, as a game may use the engine, but hub does not list
// engine_ui among its uses.
INSTANTIATE_TEST_SUITE_P(
    LayerCheck, PlantedIncludeTest,
    testing::Values(PlantedInclude{"EngineIncludesAGame", "src/engine/ui/Menu.h", "\"hub/Hub.h\"",
                                   "the engine includes no game"},
                    PlantedInclude{"EngineIncludesTheApp", "src/engine/core/Boot.cpp", "<app/Scenes.cpp>",
                                   "the engine includes no game"},
                    PlantedInclude{"EngineTestIncludesAGame", "tests/engine/ui/HubButtonTest.cpp",
                                   "\"hub/Hub.h\"", "the engine includes no game"},
                    PlantedInclude{"GameIncludesAGame", "src/hub/Shelf.h", "\"bottle/Bottle.h\"",
                                   "games never include each other"},
                    PlantedInclude{"GameTestIncludesAnotherGame", "tests/hub/ShelfTest.cpp",
                                   "\"bottle/Bottle.h\"", "games never include each other"},
                    PlantedInclude{"GameIncludesItsOwnScreens", "src/bottle/Shelf.h", "\"bottle/ui/Menu.h\"",
                                   "games never include each other"},
                    PlantedInclude{"GameIncludesAnotherGamesScreens", "src/hub/Shelf.h",
                                   "\"bottle/ui/Menu.h\"", "games never include each other"},
                    PlantedInclude{"SharedLibraryIncludesAGame", "src/channel/Reward.h", "\"hub/Hub.h\"",
                                   "games never include each other"},
                    PlantedInclude{"CommonIncludesTheChannel", "src/common/Timer.h", "\"channel/Ads.h\"",
                                   "games never include each other"},
                    PlantedInclude{"EngineIncludesUpward", "src/engine/core/Draw.h",
                                   "\"engine/render/Mesh.h\"", "engine libraries depend only downward"},
                    PlantedInclude{"EngineIncludesItsOwnRank", "src/engine/render/Hit.h",
                                   "\"engine/input/Pointer.h\"", "engine libraries depend only downward"},
                    PlantedInclude{"EngineIncludesTestSupport", "src/engine/render/Probe.h",
                                   "\"support/World.h\"", "engine libraries depend only downward"},
                    PlantedInclude{"GameIncludesAnUndeclaredEngineLibrary", "src/hub/Menu.h",
                                   "\"engine/ui/Button.h\"", "undeclared library"}),
    [](const testing::TestParamInfo<PlantedInclude>& param) { return std::string(param.param.name); });

TEST_F(LayerCheckTest, AFileNoUnitOwnsIsNamedWithoutALine) {
    // Holds no include, so the missing owner is the only thing to report.
    Write(root / "src/merge/Piece.h", "#pragma once\n");
    const std::vector<LayerFinding> findings = Check();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].file, "src/merge/Piece.h");
    EXPECT_EQ(findings[0].line, 0);
    EXPECT_THAT(findings[0].detail, testing::HasSubstr("src/merge"));
}

TEST_F(LayerCheckTest, ADeclaredUseThatBreaksARuleIsRefusedAtItsCMakeLine) {
    Unit("engine_data", "engine_data", "src/engine/data", {"engine_core", "hub", "engine_ui", "nowhere"});
    std::vector<LayerFinding> findings = Check();
    ASSERT_EQ(findings.size(), 3u);
    for (const LayerFinding& f : findings) {
        EXPECT_EQ(f.file, "src/engine/data/CMakeLists.txt");
    }
    EXPECT_EQ(findings[0].line, 3);
    EXPECT_EQ(findings[0].rule, "the engine includes no game");
    EXPECT_EQ(findings[1].line, 4);
    EXPECT_EQ(findings[1].rule, "engine libraries depend only downward");
    EXPECT_EQ(findings[2].line, 5);
    EXPECT_EQ(findings[2].rule, "undeclared library");
}

TEST_F(LayerCheckTest, AnUnknownLayerIsRefused) {
    // Without uses or sources, the layer's name is all that can be refused.
    Unit("physics9", "physics9", "src/physics9", {});
    const std::vector<LayerFinding> findings = Check();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rule, "unknown layer");
}

// The program as ./test runs it: a manifest in the build folder's form (absolute folders), the refused
// line on stdout and exit status 1; status 0 on the clean tree.
TEST_F(LayerCheckTest, TheProgramPrintsFileLineAndRuleAndFails) {
    std::ostringstream text;
    for (const LayerUnit& unit : manifest.units()) {
        // One line per unit, its five columns parted by tabs: name, layer, folder, uses joined by
        // commas, list file. The first folder is enough, since Unit() gives each unit just one.
        text << unit.name << '\t' << unit.layer << '\t' << (root / unit.folders[0]).string() << '\t';
        for (std::size_t i = 0; i < unit.uses.size(); ++i) {
            text << (i ? "," : "") << unit.uses[i];
        }
        text << '\t' << (root / unit.listFile).string() << '\n';
    }
    Write(root / "build/layers.manifest", text.str());
    // Runs the program through the shell, hence the quotes around the paths. The output file is
    // emptied by each run, so `out` holds the lines of the latest one only. Standard error is not
    // caught.
    const auto run = [&](std::string& out) {
        const std::string command =
            fmt::format("'{}' --root '{}' --manifest '{}' >'{}'", MINIBOX_LAYER_CHECK, root.string(),
                        (root / "build/layers.manifest").string(), (root / "build/out.txt").string());
        const int raw = std::system(command.c_str());
        std::ifstream in(root / "build/out.txt");
        out.assign(std::istreambuf_iterator<char>(in), {});
        // std::system returns a wait status, not the exit status itself; -1 stands for a shell
        // that did not exit normally.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    std::string out;
    // The clean run comes first: it shows that the manifest is read as meant, so the failure after
    // it is due to the planted file.
    EXPECT_EQ(run(out), 0) << out;

    Write(root / "src/engine/ui/Menu.h", "#pragma once\n\n#include \"hub/Hub.h\"\n");
    EXPECT_EQ(run(out), 1);
    EXPECT_THAT(out, testing::HasSubstr("src/engine/ui/Menu.h:3: the engine includes no game: engine_ui "
                                        "includes \"hub/Hub.h\" of hub\n"));
}

} // namespace
