#pragma once
// Shared helpers of the 2D physics tests: a fixture that steps exactly one fixed step per frame, builders
// for the usual bodies, and ContactLog, a component that journals its contact and trigger callbacks.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "support/TestWorld.h"

#include <functional>
#include <string>
#include <vector>

namespace physics2d_test {

/// One journal line: who heard what about whom, and in which fixed step.
struct ContactNote {
    std::string receiver;
    std::string kind; // "CollisionEnter", "CollisionStay", "CollisionExit", "TriggerEnter", ...
    std::string other;
    long step;
    bool operator==(const ContactNote&) const = default;
};

/// Counts fixed steps so notes can say when they happened.
inline long& FixedStepCounter() {
    static long steps = 0;
    return steps;
}

class StepCounter : public engine::Component {
public:
    void FixedUpdate() override { ++FixedStepCounter(); }
};

/// Runs a test's function inside Update, once (acting in the middle of a frame).
class UpdateHook : public engine::Component {
public:
    explicit UpdateHook(std::function<void()> fn) : fn_(std::move(fn)) {}
    void Update() override {
        if (fn_) {
            auto fn = std::move(fn_);
            fn_ = nullptr;
            fn();
        }
    }

private:
    std::function<void()> fn_;
};

/// Runs a test's function inside FixedUpdate, once.
class FixedHook : public engine::Component {
public:
    explicit FixedHook(std::function<void()> fn) : fn_(std::move(fn)) {}
    void FixedUpdate() override {
        if (fn_) {
            auto fn = std::move(fn_);
            fn_ = nullptr;
            fn();
        }
    }

private:
    std::function<void()> fn_;
};

class ContactLog : public engine::Component {
public:
    explicit ContactLog(std::vector<ContactNote>* journal) : journal_(journal) {}

    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        Note("CollisionEnter", c);
        lastEnter = c;
        if (onCollisionEnter) {
            onCollisionEnter(c);
        }
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Note("CollisionStay", c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        Note("TriggerEnter", other);
        if (onTriggerEnter) {
            onTriggerEnter(other);
        }
    }
    void OnTriggerStay2D(engine::Collider2D& other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("TriggerExit", other); }

    /// Runs after the enter is journaled (a test's way to act inside the callback).
    std::function<void(const engine::Collision2D&)> onCollisionEnter;
    std::function<void(engine::Collider2D&)> onTriggerEnter;
    /// A copy of the last collision enter.
    engine::Collision2D lastEnter;

private:
    void Note(const char* kind, const engine::Collision2D& c) {
        journal_->push_back({gameObject().name(), kind, c.gameObject->name(), FixedStepCounter()});
    }
    void Note(const char* kind, engine::Collider2D& other) {
        journal_->push_back({gameObject().name(), kind, other.gameObject().name(), FixedStepCounter()});
    }
    std::vector<ContactNote>* journal_;
};

class Physics2DTest : public testing_support::TestWorld {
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
    engine::GameObject* Ground(float top = 0.0f, float width = 40.0f) {
        auto* go = engine::GameObject::Create("Ground");
        go->transform().SetPosition({0.0f, top - 0.5f, 0.0f});
        go->AddComponent<engine::BoxCollider2D>(glm::vec2(width, 1.0f));
        return go;
    }
    /// A body with a circle collider.
    engine::GameObject* Ball(const std::string& name, glm::vec2 at, float radius = 0.5f,
                             engine::ERigidbodyType2D type = engine::ERigidbodyType2D::Dynamic) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition({at, 0.0f});
        engine::Rigidbody2DDef def;
        def.bodyType = type;
        go->AddComponent<engine::Rigidbody2D>(def);
        go->AddComponent<engine::CircleCollider2D>(radius);
        return go;
    }
    ContactLog* Log(engine::GameObject* go) { return go->AddComponent<ContactLog>(&journal); }

    /// The notes one receiver took about one other object, in order.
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

inline glm::vec2 Pos(const engine::GameObject* go) {
    return glm::vec2(go->transform().position());
}

} // namespace physics2d_test
