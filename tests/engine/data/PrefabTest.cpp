/*
 * Checks how prefab text becomes live objects, using small test components whose fields cover the
 * supported kinds of value. Text is first read into a prefab, where syntax, names, types and paths
 * are checked, and is then instantiated, where references are bound to real components before
 * Awake runs. The tests go either through Resources with fixture files, where failures are logged,
 * or through Prefab directly, where failures come back as text. Test component types must be
 * registered before anything that names them is read, and the shared count of Awake calls starts
 * at zero for each test.
 */
#include "engine/data/Prefab.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "support/PrefabTestComponents.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

using engine::GameObject;
using engine::Prefab;
using engine::Resources;
using prefab_test::EKind;
using prefab_test::Mover;
using prefab_test::Spinner;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Surrounds each test with the test component types, the fixtures folder as resource root and an
// empty active scene, and takes the types and resources away again afterwards.
class PrefabTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Registration comes before the test body because reading refuses a component type that
        // the registry does not know.
        prefab_test::RegisterTestComponents();
        Resources::Reset();
        Resources::SetRoot(std::filesystem::path(MINIBOX_FIXTURES_DIR) / "prefabs");
        LoadScene([](engine::Scene&) {});
        // The counter is static and would otherwise keep the calls of earlier tests, while the
        // tests expect absolute values such as 1 and 2.
        Mover::awakeCount = 0;
    }
    void TearDown() override {
        Resources::Reset();
        // The registry is shared by the whole process, so the test types are removed lest they
        // remain for tests that do not expect them.
        prefab_test::UnregisterTestComponents();
        TestWorld::TearDown();
    }
    static std::size_t SceneObjects() { return engine::SceneManager::GetActiveScene()->objects().size(); }
};

TEST_F(PrefabTest, InstantiateBuildsTheTreeWithEveryKindOfField) {
    // The fixture file holds a field of each kind, so this one object is enough to follow every
    // conversion from text to member.
    GameObject* robot = Resources::Instantiate("Robot");
    ASSERT_NE(robot, nullptr) << testing::PrintToString(ErrorLines());

    EXPECT_EQ(robot->name(), "Robot(Clone)");
    EXPECT_EQ(robot->tag(), "Player");
    EXPECT_EQ(robot->layer(), engine::Layers::NameToLayer("UI"));
    EXPECT_EQ(robot->transform().localPosition(), glm::vec3(1, 2, 3));
    // The rotation passes through a quaternion, so the angle is compared with a tolerance, whereas
    // position and scale must be exact.
    EXPECT_NEAR(robot->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(robot->transform().localScale(), glm::vec3(2, 2, 2));

    Mover* mover = robot->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->speed, 2.5f);
    EXPECT_EQ(mover->count, 3);
    EXPECT_TRUE(mover->loop);
    EXPECT_EQ(mover->label, "机器人");
    EXPECT_EQ(mover->size, glm::vec2(4, 5));
    EXPECT_EQ(mover->offset, glm::vec3(0, 1, 0));
    // A hex channel is divided by 255, so the digits 80 become 128 / 255, about 0.502, and not
    // exactly one half.
    EXPECT_EQ(mover->tint, glm::vec4(1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f));
    EXPECT_EQ(mover->kind, EKind::Fly);
    EXPECT_THAT(mover->weights, ElementsAre(0.5f, 1.0f));

    engine::Transform* arm = robot->transform().Find("Arm");
    engine::Transform* hand = robot->transform().Find("Arm/Hand");
    // Both pointers are dereferenced in the following checks, so the test stops here if either
    // path does not resolve.
    ASSERT_TRUE(arm && hand);
    // Both references are paths in the text, but the member's type decides what is bound: target
    // receives the object itself and pivot the transform.
    EXPECT_EQ(mover->target.Get(), &hand->gameObject());
    EXPECT_EQ(mover->pivot.Get(), arm);
    EXPECT_EQ(arm->localPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(hand->gameObject().layer(), 4);

    Spinner* spinner = robot->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->enabled());
    // A reference to a component names only the object in the text. The component is then looked
    // up on that object by the type of the field.
    EXPECT_EQ(spinner->mover.Get(), mover);
    // The list keeps its empty entry. Dropping it would move the hand from index 2 to index 1.
    ASSERT_EQ(spinner->stops.size(), 3u);
    EXPECT_EQ(spinner->stops[0].Get(), &arm->gameObject());
    EXPECT_FALSE(spinner->stops[1]);
    EXPECT_EQ(spinner->stops[2].Get(), &hand->gameObject());

    // Fields and the copy's name were set before Awake; the inactive child was not awoken.
    EXPECT_EQ(mover->speedAtAwake, 2.5f);
    // The target could be seen from Awake, so references are bound before the first Awake runs,
    // not only plain values.
    EXPECT_TRUE(mover->targetAtAwake);
    EXPECT_EQ(mover->nameAtAwake, "Robot(Clone)");
    // Two Movers exist, one on the robot and one on the inactive light, and only the first may
    // have been counted so far.
    EXPECT_EQ(Mover::awakeCount, 1);
    GameObject& light = robot->transform().Find("Light")->gameObject();
    EXPECT_FALSE(light.activeSelf());
    // The inactive child still gets its components and field values at once. Only its Awake is put
    // off.
    EXPECT_EQ(light.GetComponent<Mover>()->kind, EKind::Fly);
    // One half is exact here, which a hex channel could not express because 127.5 is no whole
    // number.
    EXPECT_EQ(light.GetComponent<Mover>()->tint, glm::vec4(0, 0.5f, 1, 1));
    // Activating the object runs the Awake that was held back, which takes the counter from 1 to
    // 2.
    light.SetActive(true);
    EXPECT_EQ(Mover::awakeCount, 2);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(PrefabTest, InstantiateUnderAParentAndTwiceGivesIndependentCopies) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* a = Resources::Instantiate("Robot", &holder->transform());
    // The full file name is accepted as well as the short one, and both lead to the same template.
    GameObject* b = Resources::Instantiate("Robot.prefab.json", &holder->transform());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->transform().parent(), &holder->transform());
    EXPECT_EQ(holder->transform().childCount(), 2);
    // Each copy's references point into that copy.
    EXPECT_EQ(b->GetComponent<Mover>()->target.Get(), &b->transform().Find("Arm/Hand")->gameObject());
    // Changing one copy must leave the other with the template's value of 2.5, so the copies share
    // no field storage.
    a->GetComponent<Mover>()->speed = 9.0f;
    EXPECT_EQ(b->GetComponent<Mover>()->speed, 2.5f);
}

// One malformed text and its complete message. The error is compared for equality, so file, line,
// wording and suggestions are all fixed by these cases.
struct BadPrefab {
    const char* name;
    const char* text;
    const char* error;
};

TEST_F(PrefabTest, MalformedPrefabIsReportedWithFileLineAndProblem) {
    const BadPrefab cases[] = {
        {"bad JSON", "{\n  \"name\": \"A\",\n  \"tag\": }\n",
         "x.json:3: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal"},
        {"empty text", "",
         "x.json:1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
         "literal"},
        {"not an object", "[1, 2]", "x.json:1: the prefab expects an object"},
        {"unknown member", "{\n  \"name\": \"A\",\n  \"colour\": 1\n}",
         "x.json:3: unknown member 'colour' of object 'A'"},
        {"duplicate member", "{\"name\": \"A\",\n \"name\": \"B\"}", "x.json:2: duplicate member 'name'"},
        {"unknown component type",
         "{\"components\": [\n  {\"type\": \"Mover\"},\n  {\"type\": \"Jumper\"}\n]}",
         "x.json:3: type of element 1 of components of object 'GameObject' names an unknown component type "
         "'Jumper'; register it with ComponentRegistry first"},
        {"unknown component type close to a known one", "{\"components\": [{\"type\": \"SpriteRender\"}]}",
         "x.json:1: type of element 0 of components of object 'GameObject' names an unknown component type "
         "'SpriteRender'; did you mean 'SpriteRenderer'?"},
        {"component without a type", "{\"components\": [{\"fields\": {}}]}",
         "x.json:1: element 0 of components of object 'GameObject' has no \"type\""},
        {"unknown field", "{\"components\": [{\"type\": \"Mover\", \"fields\": {\n  \"sped\": 1\n}}]}",
         "x.json:2: Mover has no field 'sped' (its fields: speed, count, loop, label, size, offset, tint, "
         "kind, "
         "target, pivot, weights)"},
        {"field of a type without fields",
         "{\"components\": [{\"type\": \"AudioListener\", \"fields\": {\"gain\": 1}}]}",
         "x.json:1: AudioListener has no field 'gain' (it has no fields)"},
        {"number expected, value on its own line",
         "{\"components\": [{\"type\": \"Mover\", \"fields\": {\"count\": 1,\n  \"speed\":\n    "
         "\"fast\"\n}}]}",
         "x.json:3: field 'speed' of Mover expects a number"},
        {"integer expected", "{\"components\": [{\"type\": \"Mover\", \"fields\": {\"count\": 1.5}}]}",
         "x.json:1: field 'count' of Mover expects an integer"},
        {"number after a line break keeps its line",
         "{\"components\": [{\"type\": \"Mover\", \"fields\": {\n\"count\": 4294967296\n}}]}",
         "x.json:2: field 'count' of Mover is out of range (4294967296)"},
        {"vector of the wrong size",
         "{\"components\": [{\"type\": \"Mover\", \"fields\": {\"offset\": [1, 2]}}]}",
         "x.json:1: field 'offset' of Mover expects an array of 3 numbers"},
        {"colour component out of range",
         "{\"components\": [{\"type\": \"Mover\", \"fields\": {\"tint\": [1, 2, 0]}}]}",
         "x.json:1: element 1 of field 'tint' of Mover is outside 0..1"},
        {"bad colour text", "{\"components\": [{\"type\": \"Mover\", \"fields\": {\"tint\": \"#12345G\"}}]}",
         "x.json:1: field 'tint' of Mover expects a colour ([r, g, b], [r, g, b, a] in 0..1, or \"#RRGGBB\" "
         "/ "
         "\"#RRGGBBAA\")"},
        {"unknown enum name", "{\"components\": [{\"type\": \"Mover\", \"fields\": {\"kind\": \"Swim\"}}]}",
         "x.json:1: field 'kind' of Mover has no value \"Swim\" (expects one of Walk, Fly)"},
        {"enum number with no name", "{\"components\": [{\"type\": \"Mover\", \"fields\": {\"kind\": 1}}]}",
         "x.json:1: field 'kind' of Mover has no value 1 (expects one of Walk, Fly)"},
        {"unresolvable reference",
         "{\"name\": \"R\", \"children\": [{\"name\": \"Arm\"}],\n \"components\": [{\"type\": \"Mover\", "
         "\"fields\": {\"target\": \"Arm/Foot\"}}]}",
         "x.json:2: field 'target' of Mover refers to 'Arm/Foot', which is no object of this prefab"},
        {"reference in a list",
         "{\"components\": [{\"type\": \"Spinner\", \"fields\": {\"stops\": [\".\",\n \"Nope\"]}}]}",
         "x.json:2: element 1 of field 'stops' of Spinner refers to 'Nope', which is no object of this "
         "prefab"},
        {"unknown layer", "{\"children\": [{\"name\": \"C\",\n \"layer\": \"Grund\"}]}",
         "x.json:2: layer of object 'C' names no layer ('Grund')"},
        {"layer out of range", "{\"layer\": 32}",
         "x.json:1: layer of object 'GameObject' is out of range (32; layers are 0..31)"},
        {"wrong kind for active", "{\"active\": \"yes\"}",
         "x.json:1: active of object 'GameObject' expects true or false"},
        {"child that is not an object", "{\"children\": [\n 3\n]}",
         "x.json:2: element 0 of children of object 'GameObject' expects an object"},
        {"transform member", "{\"transform\": {\"positon\": [0, 0, 0]}}",
         "x.json:1: unknown member 'positon' of transform of object 'GameObject'"},
        {"component type as a transform", "{\"transform\": {\"type\": \"Mover\"}}",
         "x.json:1: type of transform of object 'GameObject' names 'Mover', which is a component, not a "
         "transform "
         "type"},
        {"transform type as a component", "{\"components\": [{\"type\": \"Panel\"}]}",
         "x.json:1: type of element 0 of components of object 'GameObject' names the transform type 'Panel': "
         "set it "
         "with \"transform\": {\"type\": ...}"},
        {"transform fields without a type", "{\"transform\": {\n\"fields\": {}}}",
         "x.json:2: transform of object 'GameObject' has \"fields\" but no \"type\""},
        {"wrong transform field", "{\"transform\": {\"type\": \"Panel\", \"fields\": {\"size\": 3}}}",
         "x.json:1: field 'size' of Panel expects an array of 2 numbers"},
        {"too deep",
         "{\"name\": "
         "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]"
         "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
         "x.json:1: nesting deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only reading is exercised, so a path that leads to no object, such as Arm/Foot, must be
        // found here without building anything.
        const Prefab::ReadResult read = Prefab::Read(c.text, "x.json");
        // A failed read gives no prefab at all, not a partial one, so callers can rely on a null
        // check.
        EXPECT_EQ(read.prefab, nullptr);
        EXPECT_EQ(read.error, c.error);
    }
}

// A file that cannot be read must change neither the scene nor the Awake counter, however often it
// is asked for.
TEST_F(PrefabTest, MalformedFileLoadsNothingAndNamesTheFile) {
    const std::size_t before = SceneObjects();
    EXPECT_EQ(Resources::Instantiate("Broken"), nullptr);
    EXPECT_EQ(Resources::Instantiate("Broken"), nullptr); // reported again, from the cache
    // Both calls must log the same line. A failure remembered by the cache must not turn into a
    // silent null on the second request.
    EXPECT_THAT(ErrorLines(),
                ElementsAre("prefabs/Broken.prefab.json:6: field 'speed' of Mover expects a number",
                            "prefabs/Broken.prefab.json:6: field 'speed' of Mover expects a number"));
    // No Step is needed before counting, because the failure comes while reading and no object was
    // created that would have to be freed.
    EXPECT_EQ(SceneObjects(), before);
    EXPECT_EQ(Mover::awakeCount, 0);
}

// The path in this file is valid, so reading succeeds and the problem shows only when the
// component is looked up on the built object. That leaves a partly built tree to be cleaned away,
// unlike a failed read.
TEST_F(PrefabTest, ReferenceToAMissingComponentFailsWithoutLeavingObjects) {
    const std::size_t before = SceneObjects();
    EXPECT_EQ(Resources::Instantiate("MissingComponent"), nullptr);
    EXPECT_THAT(ErrorLines(),
                ElementsAre("prefabs/MissingComponent.prefab.json:3: field 'mover' of Spinner refers "
                            "to 'Other', which has no Mover; add one to it or refer to another object"));
    // The half-built copy is dead at once, never awoken, and freed at the end of the frame.
    EXPECT_EQ(GameObject::Find("Lonely"), nullptr);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
    // Until the frame ends the dead objects are still part of the scene's list, so the count is
    // compared after one step.
    Step(1);
    EXPECT_EQ(SceneObjects(), before);
    // Still zero after the step: the discarded objects must not be awoken later by the running
    // frame either.
    EXPECT_EQ(Mover::awakeCount, 0);
}

TEST_F(PrefabTest, RegisteredBaseClassFieldsServeDerivedTypes) {
    struct FastMover : Mover {};
    // The field is given as a member pointer of the base class, and it must work on a FastMover
    // object, so a derived type can reuse the fields of its base without declaring them again.
    // Only speed is listed, so only speed can be set from text for this type.
    engine::ComponentRegistry::Register<FastMover>("FastMover",
                                                   {{"speed", engine::PrefabField::Float(&Mover::speed)}});
    const auto read =
        Prefab::Read(R"({"components": [{"type": "FastMover", "fields": {"speed": 7}}]})", "f.json");
    ASSERT_NE(read.prefab, nullptr) << read.error;
    std::string error;
    // The null parent places the object at the top of the scene. A failure would be described in
    // error and give a null object.
    GameObject* object = read.prefab->Instantiate(nullptr, error);
    ASSERT_NE(object, nullptr) << error;
    EXPECT_EQ(object->GetComponent<FastMover>()->speed, 7.0f);
    // This type is registered by the test itself and not by the fixture's set-up, so it is also
    // removed here.
    engine::ComponentRegistry::Unregister("FastMover");
}

// An object's transform is made together with the object, so its type is named in the transform
// entry and not in the list of components.
TEST_F(PrefabTest, TransformTypeAndItsFieldsComeFromTheTransformEntry) {
    const auto read = Prefab::Read(R"({"name": "Window", "children": [{"name": "Body", "transform": {
        "type": "Panel", "position": [1, 0, 0], "fields": {"size": [300, 200]}}}]})",
                                   "w.json");
    ASSERT_NE(read.prefab, nullptr) << read.error;
    std::string error;
    GameObject* window = read.prefab->Instantiate(nullptr, error);
    ASSERT_NE(window, nullptr) << error;
    // Find returns the base type, so the cast is what shows that a real Panel was created for this
    // object.
    auto* body = dynamic_cast<prefab_test::Panel*>(window->transform().Find("Body"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->size, glm::vec2(300, 200));
    // The position is a member shared by all transforms and stands next to fields, while size
    // belongs to Panel. Both must reach the same transform.
    EXPECT_EQ(body->localPosition(), glm::vec3(1, 0, 0));
    // A transform type applies to the object that names it and is not passed on to its parent.
    EXPECT_EQ(dynamic_cast<prefab_test::Panel*>(&window->transform()), nullptr)
        << "the root keeps a plain Transform";
}

TEST_F(PrefabTest, SetterFieldsGoThroughTheSetter) {
    const auto read =
        Prefab::Read(R"({"components": [{"type": "Spinner", "fields": {"rate": 1.5}}]})", "s.json");
    ASSERT_NE(read.prefab, nullptr) << read.error;
    std::string error;
    GameObject* object = read.prefab->Instantiate(nullptr, error);
    ASSERT_NE(object, nullptr) << error;
    // The text gives 1.5 and the member holds 3, so the value went through the setter, which
    // doubles it. A direct write to the member would have left 1.5.
    EXPECT_EQ(object->GetComponent<Spinner>()->rate, 3.0f);
}

} // namespace
