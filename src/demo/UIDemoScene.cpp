// The UI showcase's layout, in reference pixels: a 1080 × 1660 design area under the header that
// FitInParent keeps whole on every portrait screen. Sibling order is drawing and hit order: the dim
// layer and the dialog come after the back panel, so they are drawn over it and hit first.
// Sections: palette, controls, scroller, dialog, Build.
#include "demo/UIDemoScene.h"

#include "demo/ColourPages.h"
#include "demo/DemoChrome.h"
#include "demo/UIDemoController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"

namespace demo {

using engine::ESpriteShape;
using engine::GameObject;
using engine::Transform;
using engine::UIBuilder;

namespace {

// Palette: the hub's deep blue, a lighter panel, one accent.
const glm::vec4 UI_BACKGROUND = UIBuilder::Hex(0x23265E);
const glm::vec4 PANEL = UIBuilder::Hex(0x34397F);
const glm::vec4 WELL = UIBuilder::Hex(0xFFFFFF, 0.12f);
const glm::vec4 MINT = UIBuilder::Hex(0x5CC977);
// The design area is the 1920-pixel reference height less the header; the 1660 given above
// corresponds to a header of 260.
const glm::vec2 DESIGN{1080, 1920 - DemoChrome::HEADER_HEIGHT};
// Used for both the viewport and each page. The two must stay equal, or a snapped page would no
// longer fill the view exactly.
constexpr float PAGE_WIDTH = 900;
// Sets the number of pages, the number of dots and the point where Next wraps round, so the three
// cannot disagree.
constexpr int PAGES = 5;

// Positions count from the parent's centre with y upwards, and they place the middle of the
// rectangle, not the start of the text. With the default left alignment the text begins at the
// rectangle's left edge: the sound label at x = -180, 480 wide, starts at -420.
engine::Text* Label(Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                    const std::string& text, int fontSize,
                    engine::ETextAnchor align = engine::ETextAnchor::MiddleLeft) {
    return UIBuilder::MakeText(parent, name,
                               {.anchor = {0.5f, 0.5f},
                                .position = at,
                                .size = size,
                                .text = text,
                                .fontSize = fontSize,
                                .colour = DemoChrome::Ink(),
                                .alignment = align});
}

// Controls: the sound toggle, the volume slider and a row of buttons.
void MakeToggle(Transform& panel, UIDemoController& controller) {
    Label(panel, "SoundLabel", {-180, 560}, {480, 80}, "音效 Sound", 48);
    engine::Image* box = UIBuilder::MakeImage(panel, "toggle-sound",
                                              {.anchor = {0.5f, 0.5f},
                                               .position = {330, 560},
                                               .size = {120, 120},
                                               .colour = WELL,
                                               .shape = ESpriteShape::RoundedRect,
                                               .radius = 30});
    engine::Image* check = UIBuilder::MakeImage(box->transform(), "Checkmark",
                                                {.anchor = {0.5f, 0.5f},
                                                 .position = {0, 0},
                                                 .size = {76, 76},
                                                 .colour = MINT,
                                                 .shape = ESpriteShape::RoundedRect,
                                                 .radius = 20});
    // The checkmark lies over the middle of the box. With raycasts off, a tap there reaches the
    // box, which carries the toggle.
    check->raycastTarget = false;
    auto* toggle = box->gameObject().AddComponent<engine::Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = check;
    // The toggle starts on without raising its event, so building the scene logs no "sound on"
    // line that a scripted run could mistake for a tap.
    toggle->SetIsOnWithoutNotify(true);
    // The lambda keeps the controller by reference. That works because the controller sits on the
    // canvas object, above the toggle in the same hierarchy; moving it elsewhere would mean
    // looking at its lifetime again.
    toggle->onValueChanged.Subscribe(&controller, [&controller](bool on) { controller.OnSoundChanged(on); });
}

void MakeSlider(Transform& panel, UIDemoController& controller) {
    // The first text has to be written here, because the slider's start value is set below without
    // notifying. Going through VolumeText gives it the same format as later updates.
    engine::Text* value = Label(panel, "label-volume", {0, 420}, {800, 70},
                                UIDemoController::VolumeText(UIDemoScene::START_VOLUME), 44);
    controller.volumeLabel = value;
    engine::Image* track = UIBuilder::MakeImage(panel, "slider-volume",
                                                {.anchor = {0.5f, 0.5f},
                                                 .position = {0, 320},
                                                 .size = {800, 36},
                                                 .colour = WELL,
                                                 .shape = ESpriteShape::RoundedRect,
                                                 .radius = 18});
    // The fill has no size of its own; its rectangle is handed to the slider as fillRect below.
    auto* fill = UIBuilder::MakeImage(track->transform(), "Fill",
                                      {.anchor = {0.5f, 0.5f},
                                       .position = {0, 0},
                                       .size = {0, 0},
                                       .colour = DemoChrome::Accent(),
                                       .shape = ESpriteShape::RoundedRect,
                                       .radius = 18});
    // Fill and handle both ignore raycasts, so a press on either one lands on the track, the
    // object that carries the slider.
    fill->raycastTarget = false;
    auto* handle = UIBuilder::MakeImage(track->transform(), "Handle",
                                        {.anchor = {0.5f, 0.5f},
                                         .position = {0, 0},
                                         .size = {84, 48},
                                         .colour = UIBuilder::Hex(0xFFFFFF),
                                         .shape = ESpriteShape::Circle});
    handle->raycastTarget = false;
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->targetGraphic = handle;
    slider->fillRect = &UIBuilder::Rect(fill->gameObject());
    slider->handleRect = &UIBuilder::Rect(handle->gameObject());
    // Set after both rectangles are assigned, so they are in place when the value arrives, and
    // without notifying, so that building the scene logs no slider line.
    slider->SetValueWithoutNotify(UIDemoScene::START_VOLUME);
    slider->onValueChanged.Subscribe(&controller, [&controller](float v) { controller.OnVolumeChanged(v); });
}

// Builds the three buttons and returns Next without a click handler, since its action needs the
// scroller, which is made afterwards; MakeScroller subscribes it. Buttons are 270 wide at a
// spacing of 290, which leaves gaps of 20 and a row from -425 to 425, inside the 980-wide panel.
engine::Button* MakeButtonRow(Transform& panel, UIDemoController& controller) {
    engine::Button* open = UIBuilder::MakeButton(panel, "btn-open",
                                                 {.anchor = {0.5f, 0.5f},
                                                  .position = {-290, 160},
                                                  .size = {270, 120},
                                                  .label = "打开 Open",
                                                  .colour = DemoChrome::Accent(),
                                                  .labelColour = DemoChrome::Ink(),
                                                  .fontSize = 40,
                                                  .radius = 40});
    open->onClick.Subscribe(&controller, [&controller] { controller.OpenDialog(); });
    engine::Button* next = UIBuilder::MakeButton(panel, "btn-next",
                                                 {.anchor = {0.5f, 0.5f},
                                                  .position = {0, 160},
                                                  .size = {270, 120},
                                                  .label = "下一页 Next",
                                                  .colour = MINT,
                                                  .labelColour = DemoChrome::Ink(),
                                                  .fontSize = 40,
                                                  .radius = 40});
    engine::Button* locked = UIBuilder::MakeButton(panel, "btn-locked",
                                                   {.anchor = {0.5f, 0.5f},
                                                    .position = {290, 160},
                                                    .size = {270, 120},
                                                    .label = "锁定 Locked",
                                                    .colour = UIBuilder::Hex(0x8A8FC7),
                                                    .labelColour = DemoChrome::Ink(),
                                                    .fontSize = 40,
                                                    .radius = 40});
    // It would log like any button; being non-interactable, it never does.
    locked->onClick.Subscribe(&controller, [&controller] { controller.OnButton("btn-locked"); });
    locked->SetInteractable(false);
    return next;
}

// Scroller: full-width pages, so a snapped page fills the viewport and its neighbours are off it.
void MakeScroller(Transform& panel, engine::Button& next, UIDemoController& controller) {
    Label(panel, "PagesTitle", {0, 20}, {800, 70}, "分页 Pages · 左右拖动", 44);
    // The viewport's height of 380 is repeated as pageHeight below; change both together.
    engine::Image* viewport = UIBuilder::MakeImage(panel, "scroller",
                                                   {.anchor = {0.5f, 0.5f},
                                                    .position = {0, -250},
                                                    .size = {PAGE_WIDTH, 380},
                                                    .colour = UIBuilder::Hex(0xFFFFFF, 0.05f),
                                                    .shape = ESpriteShape::RoundedRect,
                                                    .radius = 48});
    // The scroller and the page source share the viewport's object. Pointers to both are kept for
    // the Next handler at the end of this function.
    auto* scroller = viewport->gameObject().AddComponent<engine::RecyclingScroller>();
    scroller->snapTweenTime = 0.25f;
    auto* pages = viewport->gameObject().AddComponent<ColourPages>();
    pages->pageCount = PAGES;
    pages->pageWidth = PAGE_WIDTH;
    pages->pageHeight = 380;

    auto* dots = UIBuilder::MakeRect(panel, "page-dots", {0.5f, 0.5f}, {0, -500}, {400, 60});
    // Subtracting half of PAGES - 1 centres the row whatever the count. With five pages the dots
    // stand at -140, -70, 0, 70 and 140, well inside the 400-wide strip; many more pages would
    // need a wider strip or a smaller step.
    for (int i = 0; i < PAGES; ++i) {
        engine::Image* dot =
            UIBuilder::MakeImage(dots->transform(), "Dot " + std::to_string(i + 1),
                                 {.anchor = {0.5f, 0.5f},
                                  .position = {(static_cast<float>(i) - (PAGES - 1) * 0.5f) * 70.0f, 0},
                                  .size = {26, 26},
                                  .colour = glm::vec4(1.0f),
                                  .shape = ESpriteShape::Circle});
        dot->raycastTarget = false;
        // Dots are added in page order, so index i here belongs to page i.
        pages->dots.push_back(dot);
    }
    // The click is logged first, then the scroller moves one page on from wherever it is now,
    // including after a drag. The remainder wraps the last page to the first: from page 4, (4 + 1)
    // % 5 is 0. The scroller and page pointers are copied into the lambda, as the local variables
    // end with this function.
    next.onClick.Subscribe(&controller, [&controller, scroller, pages] {
        controller.OnButton("btn-next");
        const int target = (pages->currentPage() + 1) % PAGES;
        scroller->JumpToDataIndex(target, 0.0f, 0.0f, true, engine::EEase::OutSine, 0.35f);
    });
}

// Dialog: a dim layer over the whole screen, and the front window overlapping the panel's top right.
void MakeDialog(Transform& root, UIDemoController& controller) {
    // The dim layer hangs from the canvas root, not from the fitted design area, so it also covers
    // the margins left on screens of another shape. It starts inactive; otherwise it would block
    // the controls before any dialog was opened.
    auto* dim = UIBuilder::MakeStretched(root, "dialog-blocker");
    dim->AddComponent<engine::Image>()->color = UIBuilder::Hex(0x0B0C2A, 0.55f);
    dim->SetActive(false);
    controller.blocker = dim;

    // This band uses the same numbers as the one holding the back panel, so dialog and panel keep
    // their relative place and scale on every screen. It is created after the dim layer and is
    // therefore drawn above it.
    Transform& layer =
        DemoChrome::Band(root, "DialogLayer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -DemoChrome::HEADER_HEIGHT},
                         DESIGN, {0, -DemoChrome::HEADER_HEIGHT * 0.5f});
    // The window covers x from -260 to 480 and y from 30 to 630 of the design area. That hides the
    // toggle but only part of the Open button, whose left end stays in sight, so the dim layer is
    // needed to keep clicks off it.
    auto* dialog = UIBuilder::MakeRect(layer, "dialog", {0.5f, 0.5f}, {110, 330}, {740, 600});
    // OpenDialog fades this group's alpha. If it were missing, the dialog would still open, with
    // the scale pop alone.
    dialog->AddComponent<engine::CanvasGroup>();
    // The shadow is the first child, hence behind the window, and 16 lower so that a strip shows
    // beneath it. It ignores raycasts, so a click on that strip goes through to the dim layer.
    UIBuilder::MakeImage(dialog->transform(), "Shadow",
                         {.anchor = {0.5f, 0.5f},
                          .position = {0, -16},
                          .size = {740, 600},
                          .colour = UIBuilder::Hex(0x0B0C2A, 0.5f),
                          .shape = ESpriteShape::RoundedRect,
                          .radius = 56})
        ->raycastTarget = false;
    engine::Image* window = UIBuilder::MakeImage(dialog->transform(), "Window",
                                                 {.anchor = {0.5f, 0.5f},
                                                  .position = {0, 0},
                                                  .size = {740, 600},
                                                  .colour = UIBuilder::Hex(0xF4F5FF),
                                                  .shape = ESpriteShape::RoundedRect,
                                                  .radius = 56});
    // Anchored to the window's top edge: a height of 140 centred 70 below it puts the bar flush
    // with the top. Its width and corner radius match the window's, so the upper corners coincide.
    // Change the height and the offset together.
    UIBuilder::MakeImage(window->transform(), "TitleBar",
                         {.anchor = {0.5f, 1.0f},
                          .position = {0, -70},
                          .size = {740, 140},
                          .colour = DemoChrome::Accent(),
                          .shape = ESpriteShape::RoundedRect,
                          .radius = 56})
        ->raycastTarget = false;
    UIBuilder::MakeText(window->transform(), "Title",
                        {.anchor = {0.5f, 1.0f},
                         .position = {0, -60},
                         .size = {640, 80},
                         .text = "提示 Dialog",
                         .fontSize = 54,
                         .colour = DemoChrome::Ink()});
    UIBuilder::MakeText(window->transform(), "Body",
                        {.anchor = {0.5f, 0.5f},
                         .position = {0, 20},
                         .size = {620, 180},
                         .text = "这是前面的窗口。\nThis window is in front.",
                         .fontSize = 40,
                         .colour = UIBuilder::Hex(0x23265E)});
    // Anchored to the bottom edge, the button covers 55 to 165 above it. The body text ends 230
    // above that edge, leaving a gap of 65 between them.
    engine::Button* close = UIBuilder::MakeButton(window->transform(), "btn-close",
                                                  {.anchor = {0.5f, 0.0f},
                                                   .position = {0, 110},
                                                   .size = {360, 110},
                                                   .label = "关闭 Close",
                                                   .colour = UIBuilder::Hex(0x23265E),
                                                   .labelColour = DemoChrome::Ink(),
                                                   .fontSize = 42,
                                                   .radius = 40});
    close->onClick.Subscribe(&controller, [&controller] { controller.CloseDialog(); });
    // The dialog starts inactive to agree with the controller, whose open_ flag begins as false.
    // Left active, it would be visible while CloseDialog ignored the close button.
    dialog->SetActive(false);
    // Until this reference is set, OpenDialog does nothing, so the Open button works only once
    // this function has run.
    controller.dialog = dialog;
}

} // namespace

// Builds from back to front. The controller comes before the controls because each builder takes a
// reference to it and subscribes its own events; the dialog comes last so that it ends up above
// the panel.
void UIDemoScene::Build(engine::Scene&) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->backgroundColour = UI_BACKGROUND;

    engine::Canvas* canvas = DemoChrome::MakeOverlay("界面演示", "UI · 按钮 开关 滑块 分页");
    Transform& root = canvas->transform();
    auto* controller = canvas->gameObject().AddComponent<UIDemoController>();

    // The band stretches over the canvas but is shorter by the header's height and moved down by
    // half of it. With a header of 260 the centre drops 130, so the top edge falls by 260 while
    // the bottom edge stays on the screen's edge.
    Transform& middle =
        DemoChrome::Band(root, "Body", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -DemoChrome::HEADER_HEIGHT}, DESIGN,
                         {0, -DemoChrome::HEADER_HEIGHT * 0.5f});
    // The panel leaves margins of 50 at the sides and 40 above and below within the 1080 × 1660
    // area. The controls are its children and are placed from its centre, so moving the panel
    // moves them all, but not the dialog.
    engine::Image* panel = UIBuilder::MakeImage(middle, "panel-back",
                                                {.anchor = {0.5f, 0.5f},
                                                 .position = {0, 0},
                                                 .size = {980, 1580},
                                                 .colour = PANEL,
                                                 .shape = ESpriteShape::RoundedRect,
                                                 .radius = 60});
    Transform& p = panel->transform();
    UIBuilder::MakeText(p, "Title",
                        {.anchor = {0.5f, 0.5f},
                         .position = {0, 700},
                         .size = {800, 90},
                         .text = "控件 Controls",
                         .fontSize = 60,
                         .colour = DemoChrome::Ink()});
    MakeToggle(p, *controller);
    MakeSlider(p, *controller);
    // The button is passed on to MakeScroller, which gives it its action; without that call Next
    // would do nothing.
    engine::Button* next = MakeButtonRow(p, *controller);
    MakeScroller(p, *next, *controller);
    UIBuilder::MakeText(p, "Hint",
                        {.anchor = {0.5f, 0.5f},
                         .position = {0, -660},
                         .size = {860, 60},
                         .text = "点 Open 打开前面的对话框",
                         .fontSize = 36,
                         .colour = DemoChrome::InkSoft()});

    // Takes the canvas root rather than the panel, because the dim layer has to reach beyond the
    // panel. Anything added to the root after this call would be drawn over the dialog and hit
    // before it.
    MakeDialog(root, *controller);
}

} // namespace demo
