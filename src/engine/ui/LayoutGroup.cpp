#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EnabledRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
EnabledRegistry<LayoutGroup>& Registry() {
    return EnabledRegistry<LayoutGroup>::Shared();
}

void Append(std::vector<float>& out, glm::vec2 v) {
    out.push_back(v.x);
    out.push_back(v.y);
}
} // namespace

LayoutGroup::~LayoutGroup() {
    Registry().Leave(enabledIndex_);
}

void LayoutGroup::OnEnable() {
    placed_ = false;
    Registry().Join(this, enabledIndex_);
}

void LayoutGroup::OnDisable() {
    Registry().Leave(enabledIndex_);
}

const std::vector<LayoutGroup*>& LayoutGroup::EnabledGroups() {
    return Registry().members();
}

void LayoutGroup::ReadInputs(std::vector<float>& values, std::vector<const Transform*>& children) const {
    values.clear();
    children.clear();
    Append(values, rectTransform().size());
    values.insert(values.end(), {padding.left, padding.right, padding.top, padding.bottom});
    Append(values, childAlignment);
    AppendSettings(values);
    for (const Transform* child : transform().children()) {
        const auto* rt = dynamic_cast<const RectTransform*>(child);
        if (rt == nullptr || !rt->gameObject().activeSelf() || rt->IsDestroyed()) {
            continue; // what LayoutChildren leaves out
        }
        children.push_back(rt);
        Append(values, rt->anchorMin());
        Append(values, rt->anchorMax());
        Append(values, rt->sizeDelta());
        Append(values, rt->pivot());
        Append(values, rt->anchoredPosition()); // moved by code or a tween: placed again, as before
    }
}

bool LayoutGroup::RebuildIfChanged() {
    ReadInputs(scratchValues_, scratchChildren_);
    if (placed_ && scratchValues_ == inputs_ && scratchChildren_ == inputChildren_) {
        return false;
    }
    // Remember what this rebuild started from, not what it left: when placing changes its own inputs
    // (a child resized by the group), the next frame rebuilds once more, as a rebuild every frame would,
    // and the group rests only once a rebuild leaves its inputs as it found them.
    std::swap(inputs_, scratchValues_);
    std::swap(inputChildren_, scratchChildren_);
    placed_ = true;
    Rebuild();
    return true;
}

RectTransform& LayoutGroup::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (rt != nullptr && rt->gameObject().activeSelf() && !rt->IsDestroyed()) {
            out.push_back(rt);
        }
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    const glm::vec2 pivot = child.pivot();
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1.0f - pivot.y))});
}

} // namespace engine
