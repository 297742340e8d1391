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
const glm::vec2 DESIGN{1080, 1920 - DemoChrome::HEADER_HEIGHT};
constexpr float PAGE_WIDTH = 900;
constexpr int PAGES = 5;

engine::Text* Label(Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                    const std::string& text, int fontSize,
                    engine::ETextAnchor align = engine::ETextAnchor::MiddleLeft) {
    return UIBuilder::MakeText(parent, name, {0.5f, 0.5f}, at, size, text, fontSize, DemoChrome::Ink(),
                               align);
}

// Controls: the sound toggle, the volume slider and a row of buttons.
void MakeToggle(Transform& panel, UIDemoController& controller) {
    Label(panel, "SoundLabel", {-180, 560}, {480, 80}, "音效 Sound", 48);
    engine::Image* box = UIBuilder::MakeImage(panel, "toggle-sound", {0.5f, 0.5f}, {330, 560}, {120, 120},
                                              WELL, ESpriteShape::RoundedRect, 30);
    engine::Image* check = UIBuilder::MakeImage(box->transform(), "Checkmark", {0.5f, 0.5f}, {0, 0}, {76, 76},
                                                MINT, ESpriteShape::RoundedRect, 20);
    check->raycastTarget = false;
    auto* toggle = box->gameObject().AddComponent<engine::Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = check;
    toggle->SetIsOnWithoutNotify(true);
    toggle->onValueChanged.Subscribe(&controller, [&controller](bool on) { controller.OnSoundChanged(on); });
}

void MakeSlider(Transform& panel, UIDemoController& controller) {
    engine::Text* value = Label(panel, "label-volume", {0, 420}, {800, 70},
                                UIDemoController::VolumeText(UIDemoScene::START_VOLUME), 44);
    controller.volumeLabel = value;
    engine::Image* track = UIBuilder::MakeImage(panel, "slider-volume", {0.5f, 0.5f}, {0, 320}, {800, 36},
                                                WELL, ESpriteShape::RoundedRect, 18);
    auto* fill = UIBuilder::MakeImage(track->transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {0, 0},
                                      DemoChrome::Accent(), ESpriteShape::RoundedRect, 18);
    fill->raycastTarget = false;
    auto* handle = UIBuilder::MakeImage(track->transform(), "Handle", {0.5f, 0.5f}, {0, 0}, {84, 48},
                                        UIBuilder::Hex(0xFFFFFF), ESpriteShape::Circle);
    handle->raycastTarget = false;
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->targetGraphic = handle;
    slider->fillRect = &UIBuilder::Rect(fill->gameObject());
    slider->handleRect = &UIBuilder::Rect(handle->gameObject());
    slider->SetValueWithoutNotify(UIDemoScene::START_VOLUME);
    slider->onValueChanged.Subscribe(&controller, [&controller](float v) { controller.OnVolumeChanged(v); });
}

engine::Button* MakeButtonRow(Transform& panel, UIDemoController& controller) {
    engine::Button* open =
        UIBuilder::MakeButton(panel, "btn-open", {0.5f, 0.5f}, {-290, 160}, {270, 120}, "打开 Open",
                              DemoChrome::Accent(), DemoChrome::Ink(), 40, 40);
    open->onClick.Subscribe(&controller, [&controller] { controller.OpenDialog(); });
    engine::Button* next = UIBuilder::MakeButton(panel, "btn-next", {0.5f, 0.5f}, {0, 160}, {270, 120},
                                                 "下一页 Next", MINT, DemoChrome::Ink(), 40, 40);
    engine::Button* locked =
        UIBuilder::MakeButton(panel, "btn-locked", {0.5f, 0.5f}, {290, 160}, {270, 120}, "锁定 Locked",
                              UIBuilder::Hex(0x8A8FC7), DemoChrome::Ink(), 40, 40);
    // It would log like any button; being non-interactable, it never does.
    locked->onClick.Subscribe(&controller, [&controller] { controller.OnButton("btn-locked"); });
    locked->SetInteractable(false);
    return next;
}

// Scroller: full-width pages, so a snapped page fills the viewport and its neighbours are off it.
void MakeScroller(Transform& panel, engine::Button& next, UIDemoController& controller) {
    Label(panel, "PagesTitle", {0, 20}, {800, 70}, "分页 Pages · 左右拖动", 44);
    engine::Image* viewport =
        UIBuilder::MakeImage(panel, "scroller", {0.5f, 0.5f}, {0, -250}, {PAGE_WIDTH, 380},
                             UIBuilder::Hex(0xFFFFFF, 0.05f), ESpriteShape::RoundedRect, 48);
    auto* scroller = viewport->gameObject().AddComponent<engine::RecyclingScroller>();
    scroller->snapTweenTime = 0.25f;
    auto* pages = viewport->gameObject().AddComponent<ColourPages>();
    pages->pageCount = PAGES;
    pages->pageWidth = PAGE_WIDTH;
    pages->pageHeight = 380;

    auto* dots = UIBuilder::MakeRect(panel, "page-dots", {0.5f, 0.5f}, {0, -500}, {400, 60});
    for (int i = 0; i < PAGES; ++i) {
        engine::Image* dot =
            UIBuilder::MakeImage(dots->transform(), "Dot " + std::to_string(i + 1), {0.5f, 0.5f},
                                 {(static_cast<float>(i) - (PAGES - 1) * 0.5f) * 70.0f, 0}, {26, 26},
                                 glm::vec4(1.0f), ESpriteShape::Circle);
        dot->raycastTarget = false;
        pages->dots.push_back(dot);
    }
    next.onClick.Subscribe(&controller, [&controller, scroller, pages] {
        controller.OnButton("btn-next");
        const int target = (pages->currentPage() + 1) % PAGES;
        scroller->JumpToDataIndex(target, 0.0f, 0.0f, true, engine::EEase::OutSine, 0.35f);
    });
}

// Dialog: a dim layer over the whole screen, and the front window overlapping the panel's top right.
void MakeDialog(Transform& root, UIDemoController& controller) {
    auto* dim = UIBuilder::MakeStretched(root, "dialog-blocker");
    dim->AddComponent<engine::Image>()->color = UIBuilder::Hex(0x0B0C2A, 0.55f);
    dim->SetActive(false);
    controller.blocker = dim;

    Transform& layer =
        DemoChrome::Band(root, "DialogLayer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -DemoChrome::HEADER_HEIGHT},
                         DESIGN, {0, -DemoChrome::HEADER_HEIGHT * 0.5f});
    auto* dialog = UIBuilder::MakeRect(layer, "dialog", {0.5f, 0.5f}, {110, 330}, {740, 600});
    dialog->AddComponent<engine::CanvasGroup>();
    UIBuilder::MakeImage(dialog->transform(), "Shadow", {0.5f, 0.5f}, {0, -16}, {740, 600},
                         UIBuilder::Hex(0x0B0C2A, 0.5f), ESpriteShape::RoundedRect, 56)
        ->raycastTarget = false;
    engine::Image* window =
        UIBuilder::MakeImage(dialog->transform(), "Window", {0.5f, 0.5f}, {0, 0}, {740, 600},
                             UIBuilder::Hex(0xF4F5FF), ESpriteShape::RoundedRect, 56);
    UIBuilder::MakeImage(window->transform(), "TitleBar", {0.5f, 1.0f}, {0, -70}, {740, 140},
                         DemoChrome::Accent(), ESpriteShape::RoundedRect, 56)
        ->raycastTarget = false;
    UIBuilder::MakeText(window->transform(), "Title", {0.5f, 1.0f}, {0, -60}, {640, 80}, "提示 Dialog", 54,
                        DemoChrome::Ink());
    UIBuilder::MakeText(window->transform(), "Body", {0.5f, 0.5f}, {0, 20}, {620, 180},
                        "这是前面的窗口。\nThis window is in front.", 40, UIBuilder::Hex(0x23265E));
    engine::Button* close =
        UIBuilder::MakeButton(window->transform(), "btn-close", {0.5f, 0.0f}, {0, 110}, {360, 110},
                              "关闭 Close", UIBuilder::Hex(0x23265E), DemoChrome::Ink(), 42, 40);
    close->onClick.Subscribe(&controller, [&controller] { controller.CloseDialog(); });
    dialog->SetActive(false);
    controller.dialog = dialog;
}

} // namespace

void UIDemoScene::Build(engine::Scene&) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->backgroundColour = UI_BACKGROUND;

    engine::Canvas* canvas = DemoChrome::MakeOverlay("界面演示", "UI · 按钮 开关 滑块 分页");
    Transform& root = canvas->transform();
    auto* controller = canvas->gameObject().AddComponent<UIDemoController>();

    Transform& middle =
        DemoChrome::Band(root, "Body", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -DemoChrome::HEADER_HEIGHT}, DESIGN,
                         {0, -DemoChrome::HEADER_HEIGHT * 0.5f});
    engine::Image* panel = UIBuilder::MakeImage(middle, "panel-back", {0.5f, 0.5f}, {0, 0}, {980, 1580},
                                                PANEL, ESpriteShape::RoundedRect, 60);
    Transform& p = panel->transform();
    UIBuilder::MakeText(p, "Title", {0.5f, 0.5f}, {0, 700}, {800, 90}, "控件 Controls", 60,
                        DemoChrome::Ink());
    MakeToggle(p, *controller);
    MakeSlider(p, *controller);
    engine::Button* next = MakeButtonRow(p, *controller);
    MakeScroller(p, *next, *controller);
    UIBuilder::MakeText(p, "Hint", {0.5f, 0.5f}, {0, -660}, {860, 60}, "点 Open 打开前面的对话框", 36,
                        DemoChrome::InkSoft());

    MakeDialog(root, *controller);
}

} // namespace demo
