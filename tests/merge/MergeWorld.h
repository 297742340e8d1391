#pragma once
// MergeWorld: the merge scene "GameScene" booted headless behind a stand-in hub, with helpers that place
// pieces in the box straight from the manager's pool (as the game spawns them) and read the results.
#include "support/TestWorld.h"

#include "merge/Circle.h"
#include "merge/MergeComponents.h"
#include "merge/MergeResets.h"
#include "merge/MergeScene.h"
#include "merge/MergeSounds.h"
#include "merge/PlumGameManager.h"

#include "channel/ADManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace merge_test {

using merge::Circle;
using merge::PlumGameManager;

class MergeWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        merge::MergeResets::Register();
        merge::MergeSounds::Register();
        merge::RegisterMergeComponents();
        TestWorld::SetUp();
        BeforeBoot();
        LoadBuildList({{"Hub", [](engine::Scene&) { engine::GameObject::Create("HubMarker"); }},
                       {"Skyhop", [](engine::Scene&) {}},
                       {"puzz", [](engine::Scene&) {}},
                       {merge::MergeScene::NAME, merge::MergeScene::Build}},
                      3);
        Step();
        ASSERT_NE(Manager(), nullptr) << "the scene has no manager";
    }

    /// Runs before the scene is first loaded (stored preferences a test starts from).
    virtual void BeforeBoot() {}

    static PlumGameManager* Manager() {
        engine::GameObject* object = engine::GameObject::Find("PlumGameManager");
        return object != nullptr ? object->GetComponent<PlumGameManager>() : nullptr;
    }

    /// Presses a button from code, as a click would.
    void Click(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Press();
        Step();
    }

    /// A pooled piece of that level dropped at (x, y): simulated at once, as if it fell from there.
    Circle* Place(int level, float x, float y) {
        Circle* piece = Manager()->GetCircle();
        piece->level = level;
        piece->gameObject().SetActive(true);
        piece->transform().SetPosition({x, y, 0.0f});
        piece->Drop();
        engine::Animator* animator = piece->anim.Get();
        if (animator != nullptr) {
            animator->Update(1.0f); // its full size at once, so it is placed at its real radius
        }
        return piece;
    }

    /// Radius of a piece of that level (its animator's size).
    float Radius(int level) {
        Circle* probe = Place(level, 0.0f, -20.0f);
        const float r = 0.5f * probe->transform().localScale().x;
        probe->gameObject().SetActive(false);
        return r;
    }

    static const char* Text(const engine::Ref<engine::Text>& text) {
        return text ? text->text().c_str() : "<none>";
    }

    /// The floor's top and the box's inner walls (the scene template's values).
    static constexpr float FLOOR_TOP = -4.6f;
    static constexpr float WALL = 2.9f;
};

} // namespace merge_test
