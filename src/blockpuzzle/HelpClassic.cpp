#include "blockpuzzle/HelpClassic.h"

#include "blockpuzzle/BlockShapeSpawner.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/ShapeInfo.h"
#include "blockpuzzle/StackManager.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace blockpuzzle {

void HelpClassic::Start() {
    StartCoroutine(StartHelp());
}

engine::Canvas* HelpClassic::RaisedCanvas() const {
    return raised_.Get();
}

void HelpClassic::OnDestroy() {
    Lower();
}

void HelpClassic::Update() {
    // Another window on top (the pause window) covers the help: the shape goes under it with the rest of
    // the screen, and comes up again when the help is the top window once more.
    StackManager* stack = StackManager::Current();
    SetRaised(stack != nullptr && stack->PeekWindow() == &gameObject());
}

void HelpClassic::Raise(engine::GameObject& shape) {
    engine::Canvas* canvas = shape.GetComponent<engine::Canvas>();
    hadCanvas_ = canvas != nullptr;
    if (canvas == nullptr) {
        canvas = shape.AddComponent<engine::Canvas>();
    }
    oldOverrideSorting_ = canvas->overrideSorting;
    oldSortingOrder_ = canvas->sortingOrder;
    raised_ = canvas;
    SetRaised(true);
}

void HelpClassic::SetRaised(bool raised) {
    if (engine::Canvas* canvas = raised_.Get()) {
        canvas->overrideSorting = raised || oldOverrideSorting_;
        canvas->sortingOrder = raised ? RAISED_SORTING_ORDER : oldSortingOrder_;
    }
}

void HelpClassic::Lower() {
    SetRaised(false);
    engine::Canvas* canvas = raised_.Get();
    raised_.Reset();
    if (canvas != nullptr && !hadCanvas_) {
        // Off at once, so the shape draws with its screen from this frame; the component goes at the
        // frame's end.
        canvas->SetEnabled(false);
        engine::Destroy(canvas);
    }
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
    if (ShapeInfo* shape = BlockShapeSpawner::ShapeIn(*slot)) {
        Raise(shape->gameObject());
    }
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
