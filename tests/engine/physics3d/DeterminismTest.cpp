// The same scene run twice from the same start ends in bit-identical poses.
#include "engine/physics3d/Physics3DFixture.h"

#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/SphereCollider.h"

#include <cstring>

using engine::GameObject;

namespace physics3d_test {

// Builds a fresh scene with tilted shelves and thirty bodies, runs it for three seconds and
// flattens the final poses into a list of floats. The test does this twice and compares the two
// lists byte by byte. Everything about the start follows from the loop indices, so a difference
// can come only from the simulation. Any random or timed input added to the setup would break
// that.
class Determinism3D : public Physics3DTest {
public:
    /// A pile of mixed bodies falling on furniture; returns every pose after three seconds.
    std::vector<float> RunPile() {
        // A new scene for each run, so the second pile does not meet the bodies of the first.
        LoadScene([](engine::Scene&) {});
        Floor();
        for (int i = 0; i < 4; ++i) {
            auto* shelf = GameObject::Create("Shelf");
            shelf->transform().SetPosition({static_cast<float>(i) * 1.5f - 2.0f, 1.0f + 0.3f * i, 0.0f});
            shelf->transform().SetRotation(glm::angleAxis(0.2f * i, glm::vec3(0, 0, 1)));
            shelf->AddComponent<engine::BoxCollider>(glm::vec3(1.2f, 0.1f, 2.0f));
        }
        std::vector<GameObject*> bodies;
        // Five columns 0.7 apart and six layers 0.8 apart, from y = 3 up to 7; z shifts with i %
        // 3.
        for (int i = 0; i < 30; ++i) {
            const glm::vec3 at(static_cast<float>(i % 5) * 0.7f - 1.5f,
                               3.0f + static_cast<float>(i / 5) * 0.8f, static_cast<float>(i % 3) * 0.3f);
            GameObject* go = Box("Body", at, glm::vec3(0.4f));
            // Remainder 0 keeps the plain box, 1 adds an off-centre sphere to it, and 2 swaps the
            // box for a capsule along axis 0 or 1.
            if (i % 3 == 1) {
                go->AddComponent<engine::SphereCollider>(0.25f)->SetCenter({0.0f, 0.3f, 0.0f});
            } else if (i % 3 == 2) {
                go->GetComponent<engine::BoxCollider>()->SetEnabled(false);
                go->AddComponent<engine::CapsuleCollider>(0.15f, 0.6f, i % 2);
            }
            go->transform().SetRotation(glm::angleAxis(0.37f * i, glm::normalize(glm::vec3(1, 2, 3))));
            bodies.push_back(go);
        }
        StepSeconds(3.0);
        std::vector<float> poses;
        for (GameObject* go : bodies) {
            const glm::vec3 p = go->transform().position();
            const glm::quat q = go->transform().rotation();
            poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        return poses;
    }
};

TEST_F(Determinism3D, TheSameSceneTwiceEndsInBitIdenticalPoses) {
    const std::vector<float> first = RunPile();
    const std::vector<float> second = RunPile();
    // The sizes must match first, because memcmp reads the first list's length from both.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The pile did move: the comparison is between two real simulations.
    EXPECT_LT(first[1], 2.5f);
}

} // namespace physics3d_test
