#pragma once
// Probe: a component that records each lifecycle callback as "name:Callback" in a shared journal.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class Probe : public engine::Component {
public:
    explicit Probe(std::vector<std::string>* journal) : journal_(journal) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    /// Runs inside Update (a test's way to act during the frame).
    std::function<void()> onUpdate;
    /// Callbacks not recorded (e.g. Update and LateUpdate in long runs).
    std::vector<std::string> muted;

private:
    void Note(const std::string& callback) {
        for (const auto& m : muted) {
            if (m == callback) {
                return;
            }
        }
        journal_->push_back(gameObject().name() + ":" + callback);
    }
    std::vector<std::string>* journal_;
};

} // namespace testing_support
