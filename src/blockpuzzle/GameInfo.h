#pragma once
// GameInfo: the modes the selection window offers.
#include "blockpuzzle/GameMode.h"
#include "blockpuzzle/Singleton.h"

#include <string>
#include <vector>

namespace blockpuzzle {

struct GameModesInfo {
    std::string modeName;
    GameMode gameMode = GameMode::CLASSIC;
    int modeIndex = 0;
    bool isActive = true;
};

class GameInfo : public Singleton<GameInfo> {
public:
    std::vector<GameModesInfo> gameModesInfo;
    std::string AboutURL;
};

} // namespace blockpuzzle
