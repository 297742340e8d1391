#include "blockpuzzle/HelpClassic.h"

#include "blockpuzzle/BlockShapeSpawner.h"
#include "blockpuzzle/GamePlay.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace blockpuzzle {

void HelpClassic::Start() {
    StartCoroutine(StartHelp());
}

engine::Coroutine HelpClassic::StartHelp() {
    co_await engine::WaitSeconds(1.0);
    const BlockShapeSpawner* spawner = BlockShapeSpawner::Current();
    const GamePlay* play = GamePlay::Current();
    engine::Transform* slot = spawner != nullptr ? spawner->transform().GetChild(0) : nullptr;
    engine::Transform* board = play != nullptr ? play->transform().Find("Content/Game-Content") : nullptr;
    engine::GameObject* hand = handImage.Get();
    if (slot == nullptr || board == nullptr || hand == nullptr) {
        co_return;
    }
    // Offsets in canvas units scaled to the world, so the hand sits at the slot's lower right.
    const glm::vec3 unit = slot->TransformDirection({1, 1, 0});
    firstPosition = glm::vec2(slot->position()) + glm::vec2(0.2f * 100.0f * unit.x, -0.4f * 100.0f * unit.y);
    secondPosition = glm::vec2(board->position());
    hand->transform().SetPosition({firstPosition, 0.0f});
    hand->SetActive(true);
    if (engine::CanvasGroup* g = group.Get()) {
        engine::Ref<engine::CanvasGroup> ref(g);
        engine::Tweens::Fade(
            g, [ref] { return ref ? ref->alpha : 0.0f; },
            [ref](const float& a) {
                if (ref) {
                    ref->alpha = a;
                }
            },
            1.0f, 0.5f);
    }
    while (true) {
        hand->transform().SetPosition({firstPosition, 0.0f});
        co_await engine::WaitSeconds(1.0);
        engine::Tweens::Move(hand->transform(), {secondPosition, 0.0f}, 1.0f);
        co_await engine::WaitSeconds(2.0);
        engine::Tweens::Move(hand->transform(), {firstPosition, 0.0f}, 0.5f);
        co_await engine::WaitSeconds(0.5);
    }
}

} // namespace blockpuzzle
