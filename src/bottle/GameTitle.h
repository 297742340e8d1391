#pragma once
// GameTitle: the level's title object; Show and Hide do nothing (the title stays as the scene made it).
#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

namespace bottle {

class GameTitle : public engine::Component {
public:
    static GameTitle* Instance() { return instance_.Get(); }
    void Awake() override { instance_.Claim(*this); }
    void OnDestroy() override { instance_.Release(*this); }
    void Show() {}
    void Hide() {}

private:
    static inline engine::SceneInstance<GameTitle> instance_{engine::EInstancePolicy::LastWins};
};

} // namespace bottle
