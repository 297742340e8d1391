#pragma once
// InGameHelp: first-time help on the gameplay screen: the mode's help window, then the basic help with
// the moving hand, which the first touch of a shape dismisses.
#include "blockpuzzle/GameMode.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
}

namespace blockpuzzle {

class InGameHelp : public engine::Component {
public:
    static constexpr const char* BASIC_HELP_KEY = "isBasicHelpShown";
    /// "isHelpShown_" + the mode's name.
    static std::string HelpShownKey(GameMode mode);

    /// The help window this component opened.
    engine::Ref<engine::GameObject> helpObject;

    /// Opens the mode's help window (TIMED, BLAST, ADVANCE) and marks it shown; the basic help otherwise.
    void StartHelp();
    /// Opens the basic help over the gameplay screen (no preference check).
    void ShowBasicHelp();
    /// Closes the basic help after the player touched a shape and remembers it was seen.
    void StopHelp();
};

} // namespace blockpuzzle
