/*
 * Builds the quit dialog once, hidden, and afterwards shows or hides it by switching its root
 * object's active flag. The component sits on that root, so Open, Close and IsOpen share this one
 * flag and there is no second open state to keep in step. The stay button closes the window, while
 * the leave button hands over to the channel's ExitGame and does not touch the flag.
 */
#include "hub/QuitAppWindow.h"

#include "channel/ADManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "hub/HubStrings.h"

namespace hub {

using engine::UIBuilder;

namespace {
const glm::vec2 QUIT_DESIGN{1080, 1920};
const glm::vec2 QUIT_PANEL{860, 520};
const glm::vec4 QUIT_PANEL_COLOUR = UIBuilder::Hex(0x3A3F8F);
const glm::vec4 QUIT_INK = UIBuilder::Hex(0xFFFFFF);
const glm::vec4 QUIT_INK_SOFT = UIBuilder::Hex(0xC9CEF5);
} // namespace

QuitAppWindow* QuitAppWindow::Make(engine::Transform& canvas) {
    engine::GameObject* root = UIBuilder::MakeStretched(canvas, NAME);
    // The dimming layer catches every press over the hub while the window is open.
    auto* dim = UIBuilder::MakeStretched(root->transform(), "BlackLay")->AddComponent<engine::Image>();
    dim->color = UIBuilder::Hex(0x05061A, 0.7f);
    dim->shape = engine::ESpriteShape::Rect;
    auto* content = UIBuilder::MakeRect(root->transform(), "Content", {0.5f, 0.5f}, {0, 0}, QUIT_DESIGN);
    // The content area keeps the 1080 by 1920 design shape, so the panel is laid out in fixed
    // design units whatever the screen. The dimming layer stays outside it, directly under the
    // stretched root, and so covers the whole canvas.
    content->AddComponent<engine::FitInParent>()->designSize = QUIT_DESIGN;
    engine::Image* panel = UIBuilder::MakeImage(content->transform(), "Panel",
                                                {.anchor = {0.5f, 0.5f},
                                                 .position = {0, 0},
                                                 .size = QUIT_PANEL,
                                                 .colour = QUIT_PANEL_COLOUR,
                                                 .shape = engine::ESpriteShape::RoundedRect,
                                                 .radius = 56});
    engine::Transform& p = panel->transform();
    UIBuilder::MakeText(p, "Title",
                        {.position = {0, 160},
                         .size = {760, 90},
                         .text = HubStrings::Tr("quit.title"),
                         .fontSize = 64,
                         .colour = QUIT_INK});
    UIBuilder::MakeText(p, "Message",
                        {.position = {0, 40},
                         .size = {760, 120},
                         .text = HubStrings::Tr("quit.message"),
                         .fontSize = 44,
                         .colour = QUIT_INK_SOFT});
    // The component has to exist before the buttons are made, because both click handlers
    // subscribe with it as owner and capture its pointer.
    auto* window = root->AddComponent<QuitAppWindow>();
    // The two button centres lie 380 apart and each button is 340 wide, which leaves a gap of 40
    // between them.
    UIBuilder::MakeButton(p, "btn-quit-no",
                          {.position = {-190, -140},
                           .size = {340, 120},
                           .label = HubStrings::Tr("quit.no"),
                           .colour = UIBuilder::Hex(0x5CC977),
                           .labelColour = QUIT_INK,
                           .fontSize = 46,
                           .radius = 60})
        ->onClick.Subscribe(window, [window] { window->Close(); });
    engine::Button* leave = UIBuilder::MakeButton(p, "btn-quit-yes",
                                                  {.position = {190, -140},
                                                   .size = {340, 120},
                                                   .label = HubStrings::Tr("quit.yes"),
                                                   .colour = UIBuilder::Hex(0xFFFFFF, 0.16f),
                                                   .labelColour = QUIT_INK,
                                                   .fontSize = 46,
                                                   .radius = 60});
    leave->onClick.Subscribe(window, [window] { window->OnLeaveButtonPressed(); });
    // A monkey told to stay in the app never presses the one button that leaves it.
    leave->gameObject().SetTag(std::string(engine::Application::LEAVES_APP_TAG));
    // The window starts closed. Hiding the root takes the dimming layer with it, so the hub below
    // can be pressed until Open is called.
    root->SetActive(false);
    return window;
}

void QuitAppWindow::Open() {
    gameObject().SetActive(true);
}

void QuitAppWindow::Close() {
    gameObject().SetActive(false);
}

bool QuitAppWindow::IsOpen() const {
    // Reads the object's own flag, the same one that Open and Close write.
    return gameObject().activeSelf();
}

void QuitAppWindow::OnLeaveButtonPressed() {
    // The window is not closed here, so it is still open if the call comes back without the app
    // having ended.
    channel::ADManager::Instance().ExitGame();
}

} // namespace hub
