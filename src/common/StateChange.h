#pragma once
// StateChange: one transition of a state machine, as the game controllers publish it on their streams.

namespace common {

/// A transition from oldState (the state left) to newState (the state entered).
template <class TState> struct StateChange {
    TState oldState{};
    TState newState{};

    friend bool operator==(const StateChange&, const StateChange&) = default;
};

} // namespace common
