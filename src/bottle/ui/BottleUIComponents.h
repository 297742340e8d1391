#pragma once
// The bottle game's screen components, registered with the prefab loader under their class names, so the
// templates under assets/bottle/ui can name them. Registering again replaces; every scene load may do it.
namespace bottle {

void RegisterBottleUIComponents();

} // namespace bottle
