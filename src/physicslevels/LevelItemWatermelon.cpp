#include "physicslevels/LevelItemWatermelon.h"

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/physics2d/Collider2D.h"

namespace physicslevels {

void LevelItemWatermelon::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Knife") || !gameObject().activeSelf()) {
        return;
    }
    const glm::vec3 at = transform().position();
    gameObject().SetActive(false);
    // The juice goes beside the melon, under the melon's parent: under the melon itself, now hidden, it
    // would never show.
    if (engine::GameObject* juice = engine::Resources::Instantiate(EFFECT, transform().parent())) {
        juice->transform().SetPosition({at.x, at.y, at.z - 0.5f});
    }
    if (engine::GameObject* cut = Watermelon.Get()) {
        cut->SetActive(true);
    }
}

} // namespace physicslevels
