/*
 * Lets the player tow an "Item" body with the pointer, as if on a spring. Press finds the item
 * under the pointer, keeps its body in rb, and creates the guide line; Pull then applies a force
 * each frame and redraws the line; Release removes the line and hides the hand. isDragging links
 * the three: it is set only once a press has found an item, and Pull runs only while it is set.
 */
#include "physicslevels/LevelDraggable.h"

#include "physicslevels/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"

namespace physicslevels {

void LevelDraggable::Start() {
    if (engine::GameObject* hand = Hand.Get()) {
        animator = hand->GetComponent<engine::Animator>();
    }
}

void LevelDraggable::Update() {
    if (engine::Input::GetPointerDown()) {
        Press();
    } else if (engine::Input::GetPointerUp()) {
        Release();
    }
    // Tested apart from the press and release above, so the frame of a press can already pull,
    // while a release has cleared isDragging first.
    if (engine::Input::GetPointer() && isDragging) {
        Pull();
    }
}

bool LevelDraggable::PointerInWorld(glm::vec3& world) const {
    GameManager* manager = GameManager::instance();
    engine::Camera* camera = manager != nullptr && manager->MainCam.Get() != nullptr ? manager->MainCam.Get()
                                                                                     : engine::Camera::main();
    if (camera == nullptr) {
        return false;
    }
    const glm::vec2 screen = engine::Input::pointerPosition();
    // The third value is the distance from the camera to the plane z = 0: a camera at z = -10
    // passes 10.
    world = camera->ScreenToWorldPoint({screen.x, screen.y, -camera->transform().position().z});
    world.z = 0.0f;
    return true;
}

void LevelDraggable::Press() {
    // A press on a button belongs to the button, whatever lies behind it in the level.
    if (auto ui = engine::EventSystem::Raycast(engine::Input::pointerPosition());
        ui && ui->object != nullptr && engine::Canvas::Of(*ui->object) != nullptr) {
        return;
    }
    glm::vec3 world;
    if (!PointerInWorld(world)) {
        return;
    }
    // A ray with no length tests just the pressed point.
    const engine::RaycastHit2D found = engine::Physics2D::Raycast({world.x, world.y}, {0.0f, 0.0f}, 0.0f);
    // Cleared before the tag test, so hit describes the latest press that got this far, even one
    // on something other than an item.
    hit = {};
    if (found.collider != nullptr) {
        hit.collider = found.collider;
        hit.point = found.point;
    }
    if (found.collider == nullptr || !found.collider->gameObject().CompareTag("Item")) {
        return;
    }
    engine::GameObject& item = found.collider->gameObject();
    engine::Log::Info("{}", item.name());
    if (GameManager* manager = GameManager::instance()) {
        if (engine::AudioSource* click = manager->ClickAudio.Get()) {
            click->Play();
        }
    }
    rb = found.collider->attachedRigidbody();
    if (engine::GameObject* old = obj.Get()) {
        engine::Destroy(old); // a press without a release in between (a lost touch) leaves no stray line
    }
    // As a child of the item, the line is destroyed along with it when the level goes.
    auto* line = engine::GameObject::Create("Lin", &item.transform());
    auto* renderer = line->AddComponent<engine::LineRenderer>();
    renderer->style.startWidth = LINE_WIDTH;
    renderer->style.endWidth = LINE_WIDTH;
    renderer->style.startColour = {1.0f, 1.0f, 1.0f, 0.95f};
    renderer->style.endColour = {1.0f, 1.0f, 1.0f, 0.6f};
    renderer->sortingOrder = 40;
    // Two points must exist from the start, because Pull only overwrites indices 0 and 1.
    renderer->points = {world, world};
    obj = line;
    DragLine = renderer;
    PlaceHand(world);
    if (engine::GameObject* hand = Hand.Get()) {
        hand->SetActive(true);
    }
    if (engine::Animator* a = animator.Get()) {
        a->SetTrigger("Click");
    }
    isDragging = true;
}

void LevelDraggable::Release() {
    // Runs on every pointer release, including one that grabbed nothing, hence the checks below.
    isDragging = false;
    if (engine::GameObject* hand = Hand.Get()) {
        hand->SetActive(false);
    }
    if (engine::GameObject* line = obj.Get()) {
        engine::Destroy(line);
    }
    obj.Reset();
    DragLine.Reset();
}

void LevelDraggable::Pull() {
    glm::vec3 world;
    if (!PointerInWorld(world)) {
        return;
    }
    mousePosition = world;
    PlaceHand(world);
    engine::Rigidbody2D* body = rb.Get();
    if (body == nullptr) {
        return; // the item went with its level (a restart while holding it)
    }
    const glm::vec3 item = body->transform().position();
    // The force grows with the distance: an item at (1, 2) and a pointer at (4, 2) give SPRING
    // times (3, 0). It is zero once the two meet.
    body->AddForce(SPRING * glm::vec2(world.x - item.x, world.y - item.y), engine::EForceMode2D::Force);
    if (engine::LineRenderer* line = DragLine.Get()) {
        line->SetPosition(0, {item.x, item.y, FRONT_Z});
        line->SetPosition(1, {world.x, world.y, FRONT_Z});
    }
}

void LevelDraggable::PlaceHand(const glm::vec3& world) {
    if (engine::GameObject* hand = Hand.Get()) {
        hand->transform().SetPosition({world.x, world.y, FRONT_Z});
    }
}

} // namespace physicslevels
