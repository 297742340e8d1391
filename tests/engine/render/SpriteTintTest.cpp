// A sprite's tint multiplies its colour when drawn and leaves the colour itself alone, so a warning tint
// and an animator's colour can both hold.
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

class SpriteTint : public testing_support::TestWorld {};

TEST_F(SpriteTint, TintMultipliesTheDrawnColourAndKeepsTheColour) {
    LoadScene([](engine::Scene&) {});
    auto* sprite = engine::GameObject::Create("Piece")->AddComponent<engine::SpriteRenderer>();
    sprite->colour = {0.5f, 0.8f, 1.0f, 1.0f};
    EXPECT_EQ(sprite->BuildQuad(glm::mat4(1.0f)).colour, sprite->colour) << "white by default";
    sprite->tint = {1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(sprite->BuildQuad(glm::mat4(1.0f)).colour, glm::vec4(0.5f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(sprite->colour, glm::vec4(0.5f, 0.8f, 1.0f, 1.0f));
}

} // namespace
