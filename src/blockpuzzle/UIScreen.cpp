/*
 * Puts the screen's own object on the window stack when init() is called.
 */
#include "blockpuzzle/UIScreen.h"

#include "blockpuzzle/StackManager.h"

namespace blockpuzzle {

void UIScreen::init() {
    StackManager::Instance()->PushWindow(&gameObject());
}

} // namespace blockpuzzle
