/*
 * Checks how Resources turns a relative path into text, a template instance or a folder listing.
 * The root and the registered templates are static state shared by the whole program, so the
 * fixture resets them before and after each test and points the root at the prefabs fixtures,
 * beside an empty scene. Something merely missing must leave the log empty, while a path or link
 * out of the root and a failing factory must each leave an error line. The tests read the captured
 * log to tell these outcomes apart, since the caller gets the same nullopt or nullptr in both.
 */
#include "engine/data/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/PrefabTestComponents.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

using engine::GameObject;
using engine::ResourceEntry;
using engine::Resources;
using prefab_test::Mover;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ResourcesTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        prefab_test::RegisterTestComponents();
        // Reset has to come before SetRoot, because it also drops the chosen root; the other way
        // round the tests would look in the default assets folder.
        Resources::Reset();
        Resources::SetRoot(std::filesystem::path(MINIBOX_FIXTURES_DIR) / "prefabs");
        LoadScene([](engine::Scene&) {});
        // The counter is static, so Movers woken by earlier tests would otherwise still be
        // counted.
        Mover::awakeCount = 0;
    }
    void TearDown() override {
        Resources::Reset();
        prefab_test::UnregisterTestComponents();
        TestWorld::TearDown();
    }
};

TEST_F(ResourcesTest, LoadTextTriesJsonTxtXmlThenTheExactName) {
    // nullopt stands for "not found", which stays distinct from a file that exists but is empty.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"text/Level", "{\"from\": \"json\"}\n"}, // .json wins over .txt
        {"text/Level.txt", "from txt\n"},         // an extension names the file
        {"text/Notes", "notes\n"},
        {"text/Board", "<Board/>\n"},
        {"text/NoExtension", "exact\n"},
        {"./text//Notes", "notes\n"}, // redundant separators are harmless
        {"text/Missing", std::nullopt},
        {"text", std::nullopt}, // a folder is no text asset
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::LoadText(path), expected);
    }
    EXPECT_TRUE(logs().empty()) << "a missing resource is no error";
}

TEST_F(ResourcesTest, PathsCannotLeaveTheAssetsRoot) {
    // The first two rows would end at text/Notes inside the root, a file that exists, yet are
    // refused because they climb above the root on the way: text/../../prefabs goes down one level
    // and up two. "text/.." comes back to the root itself and is refused as well.
    const std::pair<const char*, const char*> cases[] = {
        {"../prefabs/text/Notes", "leaves the assets root"},
        {"text/../../prefabs/text/Notes", "leaves the assets root"},
        {"text/..", "leaves the assets root"},
        {"/etc/passwd", "is an absolute path"},
    };
    for (const auto& [path, problem] : cases) {
        SCOPED_TRACE(path);
        // Cleared for each row, so that the three lines counted below belong to this path alone.
        ClearLog();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_EQ(Resources::Instantiate(path), nullptr);
        EXPECT_TRUE(Resources::LoadAll(path).empty());
        // LoadText, Instantiate and LoadAll each report the path once. The ASSERT also guards the
        // index on the next line.
        ASSERT_EQ(ErrorLines().size(), 3u);
        EXPECT_THAT(ErrorLines()[0], HasSubstr(problem));
    }
}

TEST_F(ResourcesTest, LinkOutOfTheRootIsRefused) {
    namespace fs = std::filesystem;
    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path base = fs::temp_directory_path() / ("minibox_resources_" + std::to_string(::getpid()));
    // create_symlink throws when the link already exists, so leftovers of an earlier run with the
    // same id must go first.
    fs::remove_all(base);
    fs::create_directories(base / "root");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(base / "secret.txt") << "secret";
    std::ofstream(base / "root" / "inside.txt") << "inside";
    fs::create_symlink(base / "secret.txt", base / "root" / "leak.txt");
    Resources::SetRoot(base / "root");

    // Reading a plain file first shows that the new root works, so the nullopt for "leak" is due
    // to the link.
    EXPECT_EQ(Resources::LoadText("inside"), "inside");
    EXPECT_EQ(Resources::LoadText("leak"), std::nullopt);
    EXPECT_THAT(ErrorLines(),
                ElementsAre("Resources: 'leak.txt' links outside the assets root; put the file itself "
                            "under the assets root instead of a link to it"));
    fs::remove_all(base);
}

TEST_F(ResourcesTest, LoadAllListsAFolderByNameWithTemplates) {
    // Registered in the order m, sub/x, a, so the sorted listing expected below cannot come from
    // registration order.
    Resources::RegisterTemplate("list/m",
                                [](engine::Transform* parent) { return GameObject::Create("M", parent); });
    Resources::RegisterTemplate("list/sub/x",
                                [](engine::Transform* parent) { return GameObject::Create("X", parent); });
    Resources::RegisterTemplate("list/a",
                                [](engine::Transform* parent) { return GameObject::Create("A", parent); });

    const std::vector<ResourceEntry> entries = Resources::LoadAll("list");

    std::vector<std::string> listed;
    for (const auto& e : entries) {
        // Each entry becomes one string, such as "list/a template text" where a template and a
        // text file share a path and are merged into a single entry.
        listed.push_back(e.path + (e.isTemplate ? " template" : "") + (e.text ? " text" : ""));
    }
    // Byte order of names; other files (.bin) and subfolders are not listed.
    EXPECT_THAT(listed, ElementsAre("list/C text", "list/a template text", "list/b text", "list/m template",
                                    "list/p template text"));
    // Upper case sorts before lower case in bytes (C is 67, a is 97), so the order is C, a, b, m,
    // p and index 2 is b. The name is the last part of the path, without folder or extension.
    EXPECT_EQ(entries[2].name, "b");
    EXPECT_EQ(entries[2].text, "b\n");
    EXPECT_TRUE(Resources::LoadAll("list/none").empty());
    EXPECT_EQ(Resources::LoadAll("list/sub").size(), 2u); // deep.txt and the template x
}

// Remembers what value held when Awake ran. The initial -1 tells an Awake that never ran from one
// that saw the default 0.
struct Built : engine::Component {
    int value = 0;
    int valueAtAwake = -1;
    void Awake() override { valueAtAwake = value; }
};

TEST_F(ResourcesTest, FactoryTemplateIsBuiltBeforeAwakeAndNamedAsACopy) {
    Resources::RegisterTemplate("Prefabs/UIScreens/Pause", [](engine::Transform* parent) {
        GameObject* root = GameObject::Create("Pause", parent);
        GameObject::Create("Title", &root->transform());
        // The value is written after AddComponent has returned, so valueAtAwake can be 7 only if
        // Instantiate holds Awake back until the factory is done.
        root->AddComponent<Built>()->value = 7;
        return root;
    });
    GameObject* canvas = GameObject::Create("Canvas");

    GameObject* pause = Resources::Instantiate("Prefabs/UIScreens/Pause", &canvas->transform());

    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->name(), "Pause(Clone)");
    EXPECT_EQ(pause->transform().parent(), &canvas->transform());
    EXPECT_EQ(pause->GetComponent<Built>()->valueAtAwake, 7);
    EXPECT_TRUE(Resources::HasTemplate("Prefabs/UIScreens/Pause"));
    EXPECT_TRUE(Resources::HasTemplate("Robot"));
    EXPECT_FALSE(Resources::HasTemplate("Prefabs/UIScreens/Shop"));
    EXPECT_EQ(Resources::Instantiate("Prefabs/UIScreens/Shop"), nullptr);
    EXPECT_TRUE(logs().empty()) << "a missing template is no error";
}

TEST_F(ResourcesTest, FailingFactoryLeavesNothingAlive) {
    Resources::RegisterTemplate("broken", [](engine::Transform* parent) -> GameObject* {
        GameObject* root = GameObject::Create("Half", parent);
        GameObject::Create("Loose"); // even objects outside its tree
        throw std::runtime_error("no data");
        return root;
    });
    // Taken before the attempt, so that the comparison at the end finds any object left over from
    // the factory.
    const std::size_t before = engine::SceneManager::GetActiveScene()->objects().size();

    EXPECT_EQ(Resources::Instantiate("broken"), nullptr);

    EXPECT_THAT(ErrorLines(), ElementsAre("Resources: template 'broken' failed: no data"));
    // Both objects must be out of reach at once, before a frame has run; the scene's object count
    // is compared only after one step.
    EXPECT_EQ(GameObject::Find("Half"), nullptr);
    EXPECT_EQ(GameObject::Find("Loose"), nullptr);
    Step(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->objects().size(), before);
}

TEST_F(ResourcesTest, DefaultRootComesFromTheEnvironment) {
    const char* saved = std::getenv("MINIBOX_ASSETS");
    // Copied right away, because the setenv below may invalidate the pointer that getenv returned.
    // Later saved is only compared with null.
    const std::string keep = saved ? saved : "";
    ::setenv("MINIBOX_ASSETS", MINIBOX_FIXTURES_DIR, 1);
    // SetUp has set a root explicitly; only after a reset does Root() work it out from the
    // environment.
    Resources::Reset();
    EXPECT_EQ(Resources::Root(), std::filesystem::path(MINIBOX_FIXTURES_DIR));
    ::unsetenv("MINIBOX_ASSETS");
    Resources::Reset();
    // Without it the repository's assets folder is found from the test program's location (when the
    // program was built inside the repository, as the presets do).
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    // rfind with position 0 can match only at the start, so this tests whether the program lies
    // under the source folder.
    if (exe.rfind(MINIBOX_SOURCE_DIR, 0) == 0) {
        EXPECT_EQ(Resources::Root(), std::filesystem::path(MINIBOX_SOURCE_DIR) / "assets");
    }
    // If the variable was not set before, it simply stays unset.
    if (saved) {
        ::setenv("MINIBOX_ASSETS", keep.c_str(), 1);
    }
}

} // namespace
