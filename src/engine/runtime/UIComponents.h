#pragma once
// UIComponents: the UI library's placeable components and its RectTransform, registered with the prefab
// loader.

namespace engine {

/// Registers RectTransform, Canvas, CanvasGroup, Image, Text, Button, Toggle, Slider, the layout groups and
/// FitInParent with their fields. Safe to call again.
void RegisterUIComponents();

} // namespace engine
