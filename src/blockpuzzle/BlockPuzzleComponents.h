#pragma once
// BlockPuzzleComponents: the puzzle's components a template may place (those set by plain fields and
// references), registered with the prefab loader. The managers the scene builds in code are left out.

namespace blockpuzzle {

/// Registers the puzzle's placeable components with their fields. Safe to call again.
void RegisterBlockPuzzleComponents();

} // namespace blockpuzzle
