#pragma once
// CanvasGroup: fades and locks a whole UI subtree at once.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;
    /// Tells the canvases a group came, so raycasts see it.
    void Awake() override;

    /// Multiplies the alpha of every graphic below (groups nest by multiplying).
    float alpha = 1.0f;
    /// When false, no control below reacts to input.
    bool interactable = true;
    /// When false, the subtree is invisible to pointer raycasts (clicks go through it).
    bool blocksRaycasts = true;
    /// When true, groups above this one do not affect the subtree.
    bool ignoreParentGroups = false;

    /// The alpha an object's graphics get from every group above them.
    static float EffectiveAlpha(const GameObject& object);
    /// False when a group above the object blocks interaction.
    static bool AllowsInteraction(const GameObject& object);
    /// False when a group above the object lets raycasts through.
    static bool AllowsRaycasts(const GameObject& object);
};

} // namespace engine
