#pragma once
// Shared helpers of the 3D physics tests: a fixture that steps exactly one fixed step per frame, builders
// for floors and boxes, and ContactLog3D, a component that journals its contact and trigger callbacks.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "support/TestWorld.h"

#include <functional>
#include <string>
#include <vector>

namespace physics3d_test {

/// One journal line: who heard what about whom, and in which fixed step.
struct ContactNote {
    std::string receiver;
    std::string kind; // "CollisionEnter", "CollisionStay", "CollisionExit", "TriggerEnter", ...
    std::string other;
    long step;
    bool operator==(const ContactNote&) const = default;
};

inline long& FixedStepCounter() {
    static long steps = 0;
    return steps;
}

class StepCounter : public engine::Component {
public:
    void FixedUpdate() override { ++FixedStepCounter(); }
};

class ContactLog3D : public engine::Component {
public:
    explicit ContactLog3D(std::vector<ContactNote>* journal) : journal_(journal) {}

    void OnCollisionEnter(const engine::Collision& c) override {
        Note("CollisionEnter", c.gameObject->name());
        enters.push_back(c);
    }
    void OnCollisionStay(const engine::Collision& c) override {
        Note("CollisionStay", c.gameObject->name());
        lastStay = c;
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.gameObject->name()); }
    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other.gameObject().name()); }
    void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other.gameObject().name()); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other.gameObject().name()); }

    /// Copies of every collision enter, in order.
    std::vector<engine::Collision> enters;
    engine::Collision lastStay;

private:
    void Note(const char* kind, const std::string& other) {
        journal_->push_back({gameObject().name(), kind, other, FixedStepCounter()});
    }
    std::vector<ContactNote>* journal_;
};

class Physics3DTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        dt = 0.02f; // one fixed step per frame
        FixedStepCounter() = 0;
        journal.clear();
        LoadScene([](engine::Scene&) {});
        engine::GameObject::Create("Steps")->AddComponent<StepCounter>();
    }

public:
    /// A static floor whose top face is at y = top.
    engine::GameObject* Floor(float top = 0.0f, const std::string& name = "Floor") {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition({0.0f, top - 0.5f, 0.0f});
        go->AddComponent<engine::BoxCollider>(glm::vec3(40.0f, 1.0f, 40.0f));
        return go;
    }
    /// A body with a box collider of the given size, its centre at `at`.
    engine::GameObject* Box(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(1.0f),
                            engine::RigidbodyDef def = {}) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition(at);
        go->AddComponent<engine::Rigidbody>(def);
        go->AddComponent<engine::BoxCollider>(size);
        return go;
    }
    ContactLog3D* Log(engine::GameObject* go) { return go->AddComponent<ContactLog3D>(&journal); }

    std::vector<ContactNote> NotesBetween(const std::string& receiver, const std::string& other) const {
        std::vector<ContactNote> out;
        for (const auto& n : journal) {
            if (n.receiver == receiver && n.other == other) {
                out.push_back(n);
            }
        }
        return out;
    }
    int Count(const std::string& receiver, const std::string& kind, const std::string& other) const {
        int n = 0;
        for (const auto& note : journal) {
            n += note.receiver == receiver && note.kind == kind && note.other == other ? 1 : 0;
        }
        return n;
    }

    std::vector<ContactNote> journal;
};

inline glm::vec3 Pos(const engine::GameObject* go) {
    return go->transform().position();
}
inline engine::Rigidbody* Body(engine::GameObject* go) {
    return go->GetComponent<engine::Rigidbody>();
}

} // namespace physics3d_test
