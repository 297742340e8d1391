#pragma once
// ShelfObject: a shelf with one or more alternative motions. On its first frame it starts one of its movers:
// the only one, or one chosen uniformly at random; the others do nothing unless enabled by the scene.
#include "bottle/GenericInteractive.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace bottle {

class ShelfObject : public engine::Component {
public:
    /// The same four values as GenericInteractive::Mode; authoring information only.
    using Mode = GenericInteractive::Mode;

    Mode mode = Mode::Static;
    std::vector<engine::Ref<GenericInteractive>> movers;

    void Start() override;

    /// The index of the mover a shelf of `count` movers starts (0 below two).
    static int Choose(int count);
};

} // namespace bottle
