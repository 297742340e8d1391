// The engine's components as prefab data: every placeable one is registered by the engine set-up, a built
// tree is written back and builds the same tree again, and values that name a missing asset are refused
// with the file, the line and what was expected.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipeRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/RevoluteJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <string>

using engine::GameObject;
using engine::Prefab;
using engine::Resources;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using Json = nlohmann::ordered_json;

// Gives each test an empty active scene, a resource root at the prefab fixtures folder and a known
// audio clip, so that trees can be built, written and compared without real game assets.
class PrefabRoundTrip : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The clip must be registered before a template or JSON text that names test_beep is read,
        // because an unknown clip name makes the read fail. Its 64 zero samples at 44100 Hz last
        // about 1.5 ms.
        engine::SoundRecipeRegistry::Register({"test_beep", "a short silence for prefab tests", false, [] {
                                                   return std::make_shared<engine::AudioClip>(
                                                       "test_beep", std::vector<float>(64, 0.0f), 44100);
                                               }});
        // Resource state is reset both before and after a test, so that what one test loaded does
        // not carry over into the next.
        Resources::Reset();
        Resources::SetRoot(std::filesystem::path(MINIBOX_FIXTURES_DIR) / "prefabs");
        // Objects are created in the active scene, and SceneObjects dereferences that scene
        // without a null check, so an empty one is loaded before the test body runs.
        LoadScene([](engine::Scene&) {});
    }
    void TearDown() override {
        Resources::Reset();
        TestWorld::TearDown();
    }
    // Counts objects at any depth, not just top-level ones. Destroyed objects still count until
    // the frame ends, which is why tests call Step before they compare counts after a failed
    // build.
    static std::size_t SceneObjects() { return engine::SceneManager::GetActiveScene()->objects().size(); }

    // Takes prefab text through Read and then Instantiate at the top level of the scene. A failure
    // in either stage is recorded with its message and yields null, so callers assert on the
    // result before using it. The name written.json serves only as the file name in error
    // messages.
    static GameObject* Build(const std::string& text) {
        const auto read = Prefab::Read(text, "written.json");
        EXPECT_NE(read.prefab, nullptr) << read.error << "\n" << text;
        // EXPECT_NE records a failure but does not leave the function, so this return is what
        // keeps the null prefab from being dereferenced below.
        if (!read.prefab) {
            return nullptr;
        }
        std::string error;
        GameObject* built = read.prefab->Instantiate(nullptr, error);
        EXPECT_NE(built, nullptr) << error;
        return built;
    }
};

/// Two written trees agree: the same members and texts, numbers within a float rounding (Euler angles go
/// through a quaternion on the way).
void ExpectSameJson(const Json& a, const Json& b, const std::string& where) {
    // Numbers are handled before the type check because the JSON library gives integers, unsigned
    // integers and floats different types: 45 and 45.0 would fail the comparison of types although
    // they are equal. With the tolerance, 30 and 30.00005 agree while 30 and 30.001 do not.
    if (a.is_number() && b.is_number()) {
        EXPECT_NEAR(a.get<double>(), b.get<double>(), 1e-4) << where;
        return;
    }
    // A failed ASSERT returns from this call only. The caller goes on with the next member, so one
    // run can report several differences.
    ASSERT_EQ(a.type(), b.type()) << where << ": " << a.dump() << " vs " << b.dump();
    if (a.is_object()) {
        // Equal sizes together with every key of a being found in b mean that both objects have
        // the same keys. The order of the keys is not compared.
        ASSERT_EQ(a.size(), b.size()) << where << ": " << a.dump() << " vs " << b.dump();
        for (const auto& [key, value] : a.items()) {
            ASSERT_TRUE(b.contains(key)) << where << " lacks " << key;
            // The path grows with each level, so a failure deep in the tree is reported as, for
            // example, /children/0/name.
            ExpectSameJson(value, b.at(key), where + "/" + key);
        }
    } else if (a.is_array()) {
        // The sizes must match before the loop, which indexes b with positions taken from a.
        ASSERT_EQ(a.size(), b.size()) << where << ": " << a.dump() << " vs " << b.dump();
        for (std::size_t i = 0; i < a.size(); ++i) {
            ExpectSameJson(a[i], b[i], where + "/" + std::to_string(i));
        }
    } else {
        // Strings, booleans and nulls are left here and must be exactly equal.
        EXPECT_EQ(a, b) << where;
    }
}

/// The written fields of the index-th component of an object in a written tree.
const Json& FieldsOf(const Json& object, std::size_t index) {
    // The index counts from zero in written order. at() throws when the component or its fields
    // are absent, which fails the test instead of reading past the end. The result refers into the
    // given tree, so that tree must outlive it.
    return object.at("components").at(index).at("fields");
}

TEST_F(PrefabRoundTrip, TheEngineSetUpRegistersEveryPlaceableComponent) {
    // Every type a level designer places, each added to an object with its defaults, is written and read
    // back to the same values: no writer emits what its reader refuses.
    const char* types[] = {
        "Camera",
        "Light",
        "SpriteRenderer",
        "MeshRenderer",
        "LineRenderer",
        "SpriteShapeRenderer",
        "ParticleRenderer",
        "TextRenderer",
        "Animator",
        "ParticleSystem",
        "AudioSource",
        "AudioListener",
        "Rigidbody2D",
        "BoxCollider2D",
        "CircleCollider2D",
        "PolygonCollider2D",
        "EdgeCollider2D",
        "ChainCollider2D",
        "DistanceJoint2D",
        "SpringJoint2D",
        "RevoluteJoint2D",
        "Rigidbody",
        "BoxCollider",
        "SphereCollider",
        "CapsuleCollider",
        "CylinderCollider",
        "MeshCollider",
        "Canvas",
        "CanvasGroup",
        "Image",
        "Text",
        "Button",
        "Toggle",
        "Slider",
        "HorizontalLayoutGroup",
        "VerticalLayoutGroup",
        "GridLayoutGroup",
        "FitInParent",
    };
    // A failed ASSERT in this loop ends the whole test, so types listed after the first missing
    // one are not examined in that run. The trace adds the type's name to failures reported from
    // the helpers.
    for (const char* name : types) {
        SCOPED_TRACE(name);
        const auto type = engine::ComponentRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name << " is not registered";
        ASSERT_TRUE(type->add);
        // The object gets a RectTransform whatever the component is, so UI and non-UI types share
        // one set-up and the transform entry with its type takes part in the round trip as well.
        GameObject* object = GameObject::Create<engine::RectTransform>(std::string("Default ") + name);
        type->add(*object);
        const Json written = Prefab::Write(*object);
        // The transform is written under its own member and not among the components, so exactly
        // one entry is expected. A component that brought a second written one along would fail
        // here.
        ASSERT_EQ(written.at("components").size(), 1u) << written.dump();
        GameObject* again = Build(written.dump());
        ASSERT_NE(again, nullptr);
        // Writing the rebuilt object and comparing it with the first text catches values that are
        // read without error but change on the way. The type name becomes the start of each
        // reported path.
        ExpectSameJson(written, Prefab::Write(*again), name);
    }
    // A transform type is chosen when the object is made, not added to it later, so its registry
    // entry is checked for create where the components above are checked for add.
    EXPECT_NE(engine::ComponentRegistry::Find("RectTransform")->create, nullptr);
}

TEST_F(PrefabRoundTrip, AWrittenTreeBuildsTheSameTreeAgain) {
    // Resources::Instantiate logs its problems and returns null, so the logged lines are printed
    // when the template cannot be built.
    GameObject* first = Resources::Instantiate("Contraption");
    ASSERT_NE(first, nullptr) << testing::PrintToString(ErrorLines());
    const Json written = Prefab::Write(*first);

    // What is written is the template's content, not merely something self-consistent.
    EXPECT_EQ(written.at("name"), "Contraption(Clone)");
    // The expected values from here on are fixed literals. A writer and a reader that shared the
    // same mistake would still agree with each other, but not with these.
    EXPECT_EQ(written.at("tag"), "Player");
    EXPECT_NEAR(written.at("transform").at("rotation")[2].get<double>(), 30.0, 1e-4);
    EXPECT_EQ(FieldsOf(written, 0).at("bodyType"), "Kinematic");
    // The enabled flag belongs to the component entry itself, next to fields and not inside it.
    EXPECT_EQ(written.at("components")[3].at("enabled"), false);
    EXPECT_EQ(FieldsOf(written, 3).at("clip"), "test_beep");
    EXPECT_EQ(FieldsOf(written, 4).at("controller"), "anim/Blink");
    const Json& wheel = written.at("children")[0];
    // References are written as paths from the root of the written tree, and a single dot stands
    // for that root. The hinge on the wheel therefore names the root's body with a dot and the
    // spring names its sibling simply as Bumper.
    EXPECT_EQ(FieldsOf(wheel, 2).at("connectedBody"), ".");
    // Comparing with an integer works even if the writer emits 45.0, since the JSON library
    // compares numbers across its number types.
    EXPECT_EQ(FieldsOf(wheel, 2).at("upperAngle"), 45);
    EXPECT_EQ(FieldsOf(wheel, 3).at("connectedBody"), "Bumper");
    EXPECT_EQ(FieldsOf(wheel, 3).at("autoConfigureDistance"), false);
    const Json& bumper = written.at("children")[1];
    // An inactive child is written like the others, with its components, and carries the flag that
    // keeps it inactive when built again.
    EXPECT_EQ(bumper.at("active"), false);
    EXPECT_EQ(FieldsOf(bumper, 1).at("paths").size(), 2u);
    const Json& sparks = written.at("children")[2];
    // A value that may vary is written as a [min, max] pair.
    EXPECT_EQ(FieldsOf(sparks, 0).at("startSpeed"), Json::parse("[1, 3]"));
    // Each key is a [time, colour] pair. The opaque white key is written with six hex digits, and
    // the transparent one needs the two extra alpha digits.
    EXPECT_EQ(FieldsOf(sparks, 0).at("colorOverLifetime"),
              Json::parse(R"([[0, "#FFFFFF"], [1, "#FFFFFF00"]])"));
    EXPECT_EQ(FieldsOf(sparks, 2).at("mesh"), "Cylinder");
    const Json& go = written.at("children")[3].at("children")[0];
    EXPECT_EQ(go.at("transform").at("type"), "RectTransform");
    EXPECT_EQ(go.at("transform").at("fields").at("sizeDelta"), Json::parse("[-40, 120]"));
    // The button and its graphic sit on the same object, yet the reference is still the full path
    // from the root, not a path relative to the button.
    EXPECT_EQ(FieldsOf(go, 1).at("targetGraphic"), "Panel/Go");
    EXPECT_EQ(FieldsOf(written.at("children")[3], 0).at("worldCamera"), "Eye");
    // A layer number is a bit position in the mask, so layers 5 and 0 give 32 + 1 = 33.
    EXPECT_EQ(FieldsOf(written.at("children")[4], 0).at("cullingMask"), 33); // UI (5) and Default (0)

    // The rebuilt tree goes through real text with line breaks, not through the JSON value in
    // memory. Build adds no suffix to the name, unlike Resources::Instantiate, so the root keeps
    // the name Contraption(Clone) and the two trees can match.
    GameObject* second = Build(written.dump(2));
    ASSERT_NE(second, nullptr);
    ExpectSameJson(written, Prefab::Write(*second), "");

    // References point into their own copy.
    auto* hinge = second->transform().Find("Wheel")->gameObject().GetComponent<engine::RevoluteJoint2D>();
    // Pointers are compared here because the first copy is still in the scene with bodies of the
    // same kind. The dot must resolve to the root of the second copy.
    EXPECT_EQ(hinge->connectedBody(), second->GetComponent<engine::Rigidbody2D>());
    auto* spring = second->transform().Find("Wheel")->gameObject().GetComponent<engine::SpringJoint2D>();
    EXPECT_EQ(spring->connectedBody(),
              second->transform().Find("Bumper")->gameObject().GetComponent<engine::Rigidbody2D>());
    GameObject& go2 = second->transform().Find("Panel/Go")->gameObject();
    EXPECT_EQ(go2.GetComponent<engine::Button>()->targetGraphic.Get(), go2.GetComponent<engine::Image>());
    EXPECT_EQ(
        second->transform().Find("Panel")->gameObject().GetComponent<engine::Canvas>()->worldCamera.Get(),
        second->transform().Find("Eye")->gameObject().GetComponent<engine::Camera>());
    // The controller was written as a name, so a non-null pointer shows that the name was resolved
    // to a loaded asset again.
    EXPECT_TRUE(second->GetComponent<engine::Animator>()->controller() != nullptr);
    // Checked last so that it covers both the template's build and the rebuild from text.
    EXPECT_TRUE(ErrorLines().empty()) << testing::PrintToString(ErrorLines());
}

// A reference is written as a path inside the written tree, and an object outside that tree has no
// such path. The same joints that were written with targets from the root therefore lose them when
// only the wheel is written.
TEST_F(PrefabRoundTrip, ReferencesOutOfTheWrittenTreeAreWrittenAsNone) {
    GameObject* first = Resources::Instantiate("Contraption");
    ASSERT_NE(first, nullptr);
    // Written from the wheel alone, the joint's bodies (the root, the bumper) are outside the tree.
    const Json wheel = Prefab::Write(first->transform().Find("Wheel")->gameObject());
    // The member must be present and hold null: at() would throw if the writer left it out.
    EXPECT_TRUE(FieldsOf(wheel, 2).at("connectedBody").is_null());
    EXPECT_TRUE(FieldsOf(wheel, 3).at("connectedBody").is_null());
    // Only the root of an instantiated template gets the (Clone) suffix, so the wheel keeps its
    // plain name.
    EXPECT_EQ(wheel.at("name"), "Wheel");
}

// One refused component and the start of the message it must produce. The error text is compared
// as a prefix, so it may stop before a part that depends on the machine or on what is registered.
struct Refusal {
    const char* name;
    const char* fields; // a component entry of the object "Thing"
    const char* error;  // what the message holds after "x.json:<line>: "
};

TEST_F(PrefabRoundTrip, ValuesNamingMissingAssetsOrWrongKindsAreRefusedWithWhatIsExpected) {
    // Positions in the messages count from zero: in the mask [UI, Sky] the bad name is element 1.
    // The upper mask limit 4294967295 has all 32 bits set, and -1 lies below the range.
    const Refusal cases[] = {
        {"unknown mesh", R"({"type": "MeshRenderer", "fields": {"mesh": "Cube"}})",
         "field 'mesh' of MeshRenderer names no mesh 'Cube' (expects one of Box, Cylinder, Bottle, Plane, "
         "Quad, "
         "or null)"},
        {"unknown audio clip", R"({"type": "AudioSource", "fields": {"clip": "nope"}})",
         "field 'clip' of AudioSource names no audio clip 'nope'; known: "},
        {"missing animator controller", R"({"type": "Animator", "fields": {"controller": "anim/Missing"}})",
         "field 'controller' of Animator names no usable animator controller 'anim/Missing': "},
        {"missing image file", R"({"type": "SpriteRenderer", "fields": {"image": "pictures/none.png"}})",
         "field 'image' of SpriteRenderer names no image file 'pictures/none.png' (looked for "},
        {"image path leaving the assets root",
         R"({"type": "SpriteRenderer", "fields": {"image": "../secret.png"}})",
         "field 'image' of SpriteRenderer names '../secret.png', which is not a path inside the assets root"},
        {"unknown body type", R"({"type": "Rigidbody2D", "fields": {"bodyType": "Floating"}})",
         "field 'bodyType' of Rigidbody2D has no value \"Floating\" (expects one of Dynamic, Kinematic, "
         "Static)"},
        {"number or range expected", R"({"type": "ParticleSystem", "fields": {"startSpeed": "fast"}})",
         "field 'startSpeed' of ParticleSystem expects a number or [min, max]"},
        {"curve key of the wrong shape",
         R"({"type": "ParticleSystem", "fields": {"sizeOverLifetime": [[0, 1, 2]]}})",
         "element 0 of field 'sizeOverLifetime' of ParticleSystem expects a key [time, value]"},
        {"unknown member of a padding", R"({"type": "GridLayoutGroup", "fields": {"padding": {"lft": 4}}})",
         "field 'padding' of GridLayoutGroup has an unknown member 'lft' (expects \"left\", \"right\", "
         "\"top\", "
         "\"bottom\")"},
        {"burst that is not an object", R"({"type": "ParticleSystem", "fields": {"bursts": [3]}})",
         "element 0 of field 'bursts' of ParticleSystem expects an object with \"time\", \"count\", "
         "\"cycles\", "
         "\"interval\""},
        {"unknown layer in a mask", R"({"type": "Camera", "fields": {"cullingMask": ["UI", "Sky"]}})",
         "element 1 of field 'cullingMask' of Camera names no layer ('Sky')"},
        {"mask out of range", R"({"type": "Camera", "fields": {"cullingMask": -1}})",
         "field 'cullingMask' of Camera expects a mask 0..4294967295 or a list of layer names"},
        {"reference of the wrong kind", R"({"type": "Button", "fields": {"targetGraphic": 3}})",
         "field 'targetGraphic' of Button expects a string"},
        {"colour given as a number", R"({"type": "Image", "fields": {"color": 1}})",
         "field 'color' of Image expects a colour"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = std::string("{\"name\": \"Thing\",\n \"components\": [") + c.fields + "]}";
        const auto read = Prefab::Read(text, "x.json");
        // Nothing is instantiated here: bad asset names and values must already be refused while
        // the text is read.
        EXPECT_EQ(read.prefab, nullptr);
        EXPECT_THAT(read.error, StartsWith(std::string("x.json:2: ") + c.error));
    }
}

// The misspelt name must not only be refused but answered with the clips that exist, among them
// the one registered in SetUp. Only parts of the message are matched because the folder it
// mentions depends on the machine.
TEST_F(PrefabRoundTrip, AnAudioClipRefusalListsTheKnownClips) {
    const auto read = Prefab::Read(
        R"({"components": [{"type": "AudioSource", "fields": {"clip": "test_bep"}}]})", "x.json");
    EXPECT_THAT(read.error, HasSubstr("test_beep"));
    EXPECT_THAT(read.error, HasSubstr("(or a .wav/.ogg file in "));
}

TEST_F(PrefabRoundTrip, ASceneTemplateBuildsItsChildrenAtTheTopOrNothing) {
    // The ball refers to Post, which comes after it in the text, so references can be resolved
    // only once all the objects exist. Paths still start at the root Level, although that root is
    // not built.
    const char* good = R"({"name": "Level", "children": [
        {"name": "Ground", "components": [{"type": "BoxCollider2D"}]},
        {"name": "Ball", "children": [{"name": "Shadow"}],
         "components": [{"type": "Rigidbody2D"}, {"type": "DistanceJoint2D", "fields": {"connectedBody": "Post"}}]},
        {"name": "Post", "components": [{"type": "Rigidbody2D", "fields": {"bodyType": "Static"}}]}]})";
    const auto read = Prefab::Read(good, "level.json");
    ASSERT_NE(read.prefab, nullptr) << read.error;
    std::string error;
    const std::size_t before = SceneObjects();
    const auto roots = read.prefab->InstantiateChildren(nullptr, error);
    // Only the three top objects are returned, in the order of the text. The shadow is reached
    // through the ball.
    ASSERT_EQ(roots.size(), 3u) << error;
    EXPECT_EQ(roots[0]->name(), "Ground");
    EXPECT_EQ(roots[1]->transform().parent(), nullptr);
    EXPECT_EQ(SceneObjects(), before + 4); // and the ball's shadow
    // The root serves as a container in the text and must not appear in the scene.
    EXPECT_EQ(GameObject::Find("Level"), nullptr);
    EXPECT_EQ(roots[1]->GetComponent<engine::DistanceJoint2D>()->connectedBody(),
              roots[2]->GetComponent<engine::Rigidbody2D>());

    // A reference that fails while building takes every top object built before it along.
    const char* bad = R"({"name": "Level", "children": [
        {"name": "Ground", "children": [{"name": "Pebble"}]},
        {"name": "Ball", "components": [{"type": "DistanceJoint2D", "fields": {"connectedBody": "Ground"}}]}]})";
    // Reading succeeds because the path Ground does exist in this prefab. That it has no
    // Rigidbody2D is found out only when the reference is resolved during the build.
    const auto badRead = Prefab::Read(bad, "bad.json");
    ASSERT_NE(badRead.prefab, nullptr) << badRead.error;
    const std::size_t beforeBad = SceneObjects();
    EXPECT_TRUE(badRead.prefab->InstantiateChildren(nullptr, error).empty());
    // The reported line is that of the ball's reference, the third line of the text, and not that
    // of the object it points to.
    EXPECT_EQ(error, "bad.json:3: field 'connectedBody' of DistanceJoint2D refers to 'Ground', which has no "
                     "Rigidbody2D; add one to it or refer to another object");
    // Pebble is looked up because the good template left a living Ground in the scene, so a search
    // for that name would prove nothing. The child must be gone at once, before the frame ends.
    EXPECT_EQ(GameObject::Find("Pebble"), nullptr);
    // The discarded objects are freed at the end of a frame, so the count returns to its old value
    // only after a step.
    Step(1);
    EXPECT_EQ(SceneObjects(), beforeBad);

    // The root builds nothing of its own, so it may hold nothing else, and nothing may refer to it.
    error.clear();
    // The tag alone makes this root unusable: the text reads without error, and the refusal comes
    // from InstantiateChildren.
    const auto busy =
        Prefab::Read(R"({"name": "Level", "tag": "Player", "children": [{"name": "A"}]})", "b.json");
    EXPECT_TRUE(busy.prefab->InstantiateChildren(nullptr, error).empty());
    EXPECT_THAT(error,
                StartsWith("b.json: the root 'Level' of a prefab built by its children alone may hold only"));
    // A dot would name the root, which has no object in this kind of build, so the joint would
    // have nothing to connect to.
    const auto toRoot = Prefab::Read(
        R"({"children": [{"name": "A", "components": [{"type": "DistanceJoint2D", "fields": {"connectedBody": "."}}]}]})",
        "r.json");
    EXPECT_TRUE(toRoot.prefab->InstantiateChildren(nullptr, error).empty());
    EXPECT_THAT(error,
                HasSubstr("refers to the root, which a prefab built by its children alone does not make"));
    Step(1);
    // The count is still compared with the one taken before the first bad template, so it covers
    // all three refused builds.
    EXPECT_EQ(SceneObjects(), beforeBad);
}

} // namespace
