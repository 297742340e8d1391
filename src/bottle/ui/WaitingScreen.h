#pragma once
// WaitingScreen: the waiting overlay; a screen with no behaviour of its own, shown outside the stack.
#include "bottle/ui/WindowUI.h"

namespace bottle {

class WaitingScreen : public WindowUI {};

} // namespace bottle
