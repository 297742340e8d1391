#pragma once
// StateMachine<TState>: a finite-state machine over an enumeration whose per-state handlers the owner
// supplies (the owner's <State>_Enter, _Exit, _Update and _Finally methods).
//
//   fsm.On(EState::GamePlay, {.enter = [this] { GamePlay_Enter(); }, .update = [this] { GamePlay_Update();
//   }}); fsm.Changed().Subscribe(this, [this](EState s) { Fsm_Changed(s); });
//   fsm.ChangeState(EState::GamePlay);
//
// A change to another state runs, in this order: the old state's exit handler, its finally handler,
// LastState = old state, State = new state, the new state's enter handler, then Changed with the state
// that is current when the enter handler returns. An enter handler may itself change state: the inner
// change completes first (with its own Changed), and the outer Changed then carries the newer state too.
//
// Finally is the old state's cleanup that runs however its exit handler ends: right after exit, and also
// when exit throws (the exception then goes on to the caller and the machine stays in the old state).
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Sink.h"

#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

namespace common {

/// The handlers of one state; any of them may be empty.
struct StateHandlers {
    std::function<void()> enter;   // after the state became current
    std::function<void()> exit;    // when the state is left, before State changes
    std::function<void()> update;  // from StateMachine::Update while the state is current
    std::function<void()> finally; // when the state is left, after exit, even if exit threw
};

template <class TState>
requires std::is_enum_v<TState>
class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// Sets the handlers of a state, replacing earlier ones.
    void On(TState state, StateHandlers handlers) { handlers_[state] = std::move(handlers); }

    /// Moves to state. Does nothing when it is already the current state; see the file comment for the
    /// order of the handlers. A change requested from an exit or finally handler is refused with an error
    /// line, because the state being left is not settled yet.
    void ChangeState(TState state) {
        if (current_ && *current_ == state) {
            return;
        }
        if (leaving_) {
            engine::Log::Error(
                "StateMachine: ChangeState({}) called while leaving state {}; change state from an "
                "enter handler or a Changed subscriber instead",
                static_cast<long long>(state), static_cast<long long>(*current_));
            return;
        }
        if (current_) {
            Leave(*current_);
            last_ = *current_;
        }
        current_ = state;
        Run(state, &StateHandlers::enter);
        changed_.Invoke(*current_);
    }

    /// Runs the current state's update handler; the owner calls this every frame. Nothing before the
    /// first change.
    void Update() {
        if (current_) {
            Run(*current_, &StateHandlers::update);
        }
    }

    /// The current state; the value 0 of the enumeration before the first change (see HasState).
    TState State() const { return current_.value_or(TState{}); }
    /// The state left by the latest change; the value 0 of the enumeration before any change.
    TState LastState() const { return last_; }
    /// True once a first ChangeState has run.
    bool HasState() const { return current_.has_value(); }

    /// Raised after every change with the state current at that moment.
    engine::Sink<TState> Changed() { return changed_; }

private:
    void Leave(TState state) {
        struct ClearOnReturn {
            bool& flag;
            ~ClearOnReturn() { flag = false; }
        };
        leaving_ = true;
        ClearOnReturn clear{leaving_};
        try {
            Run(state, &StateHandlers::exit);
        } catch (...) {
            Run(state, &StateHandlers::finally);
            throw;
        }
        Run(state, &StateHandlers::finally);
    }

    void Run(TState state, std::function<void()> StateHandlers::*which) {
        auto it = handlers_.find(state);
        if (it == handlers_.end() || !(it->second.*which)) {
            return;
        }
        std::function<void()> handler = it->second.*which; // On() from inside the handler may replace it
        handler();
    }

    std::map<TState, StateHandlers> handlers_;
    std::optional<TState> current_;
    TState last_{};
    bool leaving_ = false;
    engine::Event<TState> changed_;
};

} // namespace common
