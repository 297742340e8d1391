#pragma once
// The merge game's components, registered with the prefab loader so pieces, effects and the box are
// templates under assets/: Circle, PlumGameManager, TouchField, BoxView.

namespace merge {

/// Registers every merge component and its fields (replacing earlier registrations of the same names).
void RegisterMergeComponents();

} // namespace merge
