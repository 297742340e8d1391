// The puzzle's windows. Sections: shell and controls; main window and mode selection; pause, game over
// and quit; settings, shop and language; help windows; registration. The gameplay screen is built in
// GamePlayWindow.cpp.
#include "blockpuzzle/PuzzWindows.h"

#include "blockpuzzle/CoinBalance.h"
#include "blockpuzzle/GameOver.h"
#include "blockpuzzle/GamePlayWindow.h"
#include "blockpuzzle/HelpClassic.h"
#include "blockpuzzle/HelpPopup.h"
#include "blockpuzzle/MainScreen.h"
#include "blockpuzzle/PausedScreen.h"
#include "blockpuzzle/PopupAnimation.h"
#include "blockpuzzle/PuzzLook.h"
#include "blockpuzzle/PuzzWindowKit.h"
#include "blockpuzzle/QuitconfirmGame.h"
#include "blockpuzzle/SelectMode.h"
#include "blockpuzzle/ShopWindows.h"
#include "blockpuzzle/SoundButton.h"
#include "blockpuzzle/StackManager.h"
#include "blockpuzzle/WindowButtons.h"

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

#include <functional>

namespace blockpuzzle {

using engine::GameObject;
using engine::Transform;
using engine::UIBuilder;

// ---- shell and controls ----

Window MakeWindowShell(Transform* parent, const std::string& name, float dim) {
    GameObject* root = GameObject::Create<engine::RectTransform>(name, parent);
    UIBuilder::Rect(*root).StretchToParent();
    engine::Image* black = UIBuilder::MakeImage(root->transform(), "BlackLay", {0.5f, 0.5f}, {0, 0}, {0, 0},
                                                UIBuilder::Hex(0x000000, dim), engine::ESpriteShape::Rect);
    UIBuilder::Rect(black->gameObject()).StretchToParent();
    GameObject* content =
        UIBuilder::MakeRect(root->transform(), "Content", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    content->AddComponent<engine::FitInParent>()->designSize = {1080, 1920};
    return {root, content, black};
}

engine::Button* MakeWindowButton(Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                                 const std::string& label, glm::vec4 colour) {
    return UIBuilder::MakeButton(parent, name, {0.5f, 0.5f}, at, size, label, colour, PuzzLook::Ink(), 48,
                                 36);
}

namespace {

// ---- main window and mode selection ----

GameObject* MakeMainScreen(Transform* parent) {
    Window w = MakeWindowShell(parent, "MainScreen", 0.0f);
    w.blackLay->color = PuzzLook::Background();
    Transform& c = w.content->transform();
    auto* screen = w.root->AddComponent<MainScreen>();
    UIBuilder::MakeText(c, "Title", {0.5f, 0.5f}, {0, 620}, {1000, 160}, "方块拼图", 120, PuzzLook::Ink());
    UIBuilder::MakeText(c, "Subtitle", {0.5f, 0.5f}, {0, 500}, {1000, 80}, "Block Puzzle", 56,
                        UIBuilder::Hex(0xC9CEF5));
    engine::Text* coins =
        UIBuilder::MakeText(c, "Coins", {0.5f, 0.5f}, {0, 360}, {600, 80}, "", 56, UIBuilder::Hex(0xFFD23F));
    coins->gameObject().AddComponent<CoinBalance>()->txtCoinBalance = coins;
    UIBuilder::MakeText(c, "CoinsLabel", {0.5f, 0.5f}, {0, 290}, {600, 60}, "金币 Coins", 36,
                        UIBuilder::Hex(0xC9CEF5));
    OnClick(MakeWindowButton(c, "btn-play", {0, 60}, {560, 170}, "开始游戏", PuzzLook::Accent()), screen,
            &MainScreen::OnPlayButtonPressed);
    OnClick(MakeWindowButton(c, "btn-hub", {0, -150}, {560, 130}, "返回大厅", kit::Blue()), screen,
            &MainScreen::RetureMain);
    auto* options = w.content->AddComponent<OptionPanel>();
    OnClick(MakeWindowButton(c, "btn-settings", {-300, -420}, {250, 120}, "设置", kit::Grey()), options,
            &OptionPanel::OnSettingsButtonPressed);
    OnClick(MakeWindowButton(c, "btn-shop", {0, -420}, {250, 120}, "商店", kit::Grey()), options,
            &OptionPanel::OnShopButtonPressed);
    OnClick(MakeWindowButton(c, "btn-language", {300, -420}, {250, 120}, "语言", kit::Grey()), options,
            &OptionPanel::OnLanguageButtonPressed);
    MakeSwitch(c, "btn-sound", {-130, -600}, "音效", false);
    MakeSwitch(c, "btn-music", {130, -600}, "音乐", true);
    return w.root;
}

GameObject* MakeSelectMode(Transform* parent) {
    Window w = MakePopup(parent, "SelectMode", "选择模式", {820, 1200});
    Transform& p = w.panel->transform();
    GameObject* buttons = UIBuilder::MakeRect(p, "Modes", {0.5f, 0.5f}, {0, -20}, {700, 900});
    auto* select = w.root->AddComponent<SelectMode>();
    select->mainContent = buttons;
    struct Entry {
        GameMode mode;
        const char* label;
        void (SelectMode::*press)();
    };
    const Entry entries[] = {{GameMode::CLASSIC, "经典模式", &SelectMode::OnClassicButtonPressed},
                             {GameMode::TIMED, "限时模式", &SelectMode::OnTimedButtonPressed},
                             {GameMode::BLAST, "炸弹模式", &SelectMode::OnBlastButtonPressed},
                             {GameMode::ADVANCE, "进阶模式", &SelectMode::OnAdvanceButtonPressed},
                             {GameMode::CHALLENGE, "挑战模式", &SelectMode::OnHexaButtonPressed}};
    float y = 320;
    for (const Entry& e : entries) {
        OnClick(MakeWindowButton(buttons->transform(), SelectMode::ButtonName(e.mode), {0, y}, {600, 130},
                                 e.label, PuzzLook::Accent()),
                select, e.press);
        y -= 160;
    }
    OnClick(MakeWindowButton(p, "btn-close", {0, -510}, {400, 110}, "关闭", kit::Grey()), select,
            &SelectMode::OnCloseButtonPressed);
    return w.root;
}

// ---- pause, game over and quit ----

GameObject* MakePaused(Transform* parent) {
    Window w = MakePopup(parent, "Paused", "暂停", {760, 900});
    Transform& p = w.panel->transform();
    auto* paused = w.root->AddComponent<PausedScreen>();
    OnClick(MakeWindowButton(p, "btn-close", {0, 140}, {520, 130}, "继续游戏", kit::Green()), paused,
            &PausedScreen::OnCloseButtonPressed);
    OnClick(MakeWindowButton(p, "btn-reset", {0, -30}, {520, 130}, "重新开始", PuzzLook::Accent()), paused,
            &PausedScreen::OnResetButtonPressed);
    OnClick(MakeWindowButton(p, "btn-home", {0, -200}, {520, 130}, "返回主页", kit::Blue()), paused,
            &PausedScreen::OnHomeButtonPressed);
    MakeSwitch(p, "btn-sound", {-130, -350}, "音效", false);
    MakeSwitch(p, "btn-music", {130, -350}, "音乐", true);
    return w.root;
}

GameObject* MakeGameOver(Transform* parent) {
    Window w = MakePopup(parent, "GameOver", "游戏结束", {800, 1000});
    Transform& p = w.panel->transform();
    auto* over = w.root->AddComponent<GameOver>();
    UIBuilder::MakeText(p, "ScoreLabel", {0.5f, 0.5f}, {0, 260}, {600, 60}, "得分 Score", 40,
                        UIBuilder::Hex(0xC9CEF5));
    over->txtScore =
        UIBuilder::MakeText(p, "txtScore", {0.5f, 0.5f}, {0, 170}, {600, 120}, "0", 100, PuzzLook::Ink());
    UIBuilder::MakeText(p, "BestLabel", {0.5f, 0.5f}, {0, 70}, {600, 60}, "最高分 Best", 40,
                        UIBuilder::Hex(0xC9CEF5));
    over->txtBestScore = UIBuilder::MakeText(p, "txtBestScore", {0.5f, 0.5f}, {0, 0}, {600, 90}, "0", 72,
                                             UIBuilder::Hex(0xFFD23F));
    engine::Text* coins =
        UIBuilder::MakeText(p, "Coins", {0.5f, 0.5f}, {0, -100}, {600, 70}, "", 52, UIBuilder::Hex(0xFFD23F));
    coins->gameObject().AddComponent<CoinBalance>()->txtCoinBalance = coins;
    OnClick(MakeWindowButton(p, "btn-replay", {0, -240}, {520, 130}, "再玩一次", kit::Green()), over,
            &GameOver::OnReplayButtonPressed);
    OnClick(MakeWindowButton(p, "btn-home", {0, -400}, {520, 120}, "返回主页", kit::Blue()), over,
            &GameOver::OnHomeButtonPressed);
    return w.root;
}

GameObject* MakeQuitConfirm(Transform* parent) {
    Window w = MakePopup(parent, "Quit-Confirm-Game", "退出游戏", {760, 620});
    Transform& p = w.panel->transform();
    auto* quit = w.root->AddComponent<QuitconfirmGame>();
    UIBuilder::MakeText(p, "Question", {0.5f, 0.5f}, {0, 60}, {640, 100}, "确定要退出游戏吗？", 48,
                        PuzzLook::Ink());
    OnClick(MakeWindowButton(p, "btn-close", {-170, -150}, {300, 120}, "取消", kit::Grey()), quit,
            &QuitconfirmGame::OnStayButtonPressed);
    OnClick(MakeWindowButton(p, "btn-quit", {170, -150}, {300, 120}, "退出", PuzzLook::Accent()), quit,
            &QuitconfirmGame::OnQuitButtonPressed);
    return w.root;
}

// ---- settings (the shop and the language window are in ShopWindows.cpp) ----

GameObject* MakeSettings(Transform* parent) {
    Window w = MakePopup(parent, "Settings", "设置", {760, 900});
    Transform& p = w.panel->transform();
    auto* settings = w.root->AddComponent<Settings>();
    MakeSwitch(p, "btn-sound", {-130, 160}, "音效", false);
    MakeSwitch(p, "btn-music", {130, 160}, "音乐", true);
    OnClick(MakeWindowButton(p, "btn-language", {0, -10}, {520, 120}, "语言 Language", kit::Blue()), settings,
            &Settings::OnLanguageButtonPressed);
    OnClick(MakeWindowButton(p, "btn-rate", {0, -160}, {520, 120}, "评分", kit::Grey()), settings,
            &Settings::OnRateButtonPressed);
    OnClick(MakeWindowButton(p, "btn-close", {0, -320}, {400, 110}, "关闭", kit::Grey()), settings,
            &Settings::OnCloseButtonPressed);
    return w.root;
}

// ---- help windows ----

GameObject* MakeModeHelp(Transform* parent, const std::string& name, const std::string& title,
                         const std::string& text) {
    Window w = MakePopup(parent, name, title, {820, 900});
    Transform& p = w.panel->transform();
    auto* help = w.root->AddComponent<HelpPopup>();
    engine::Text* body =
        UIBuilder::MakeText(p, "Text", {0.5f, 0.5f}, {0, 40}, {700, 460}, text, 44, PuzzLook::Ink());
    body->wrap = true;
    OnClick(MakeWindowButton(p, "btn-close", {0, -330}, {400, 110}, "知道了", kit::Green()), help,
            &HelpPopup::OnCloseButtonPressed);
    return w.root;
}

GameObject* MakeHelpClassic(Transform* parent) {
    Window w = MakeWindowShell(parent, "Help-Classic", 0.45f);
    // The dimming lets presses through: the player dismisses the help by touching a tray shape.
    w.blackLay->raycastTarget = false;
    auto* group = w.root->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    Transform& c = w.content->transform();
    UIBuilder::MakeText(c, "Text", {0.5f, 0.5f}, {0, -412}, {960, 90}, "拖动方块放到棋盘上", 46,
                        PuzzLook::Ink());
    engine::Image* hand = UIBuilder::MakeImage(c, "Hand", {0.5f, 0.5f}, {0, 0}, {110, 110},
                                               UIBuilder::Hex(0xFFFFFF, 0.95f), engine::ESpriteShape::Circle);
    hand->raycastTarget = false;
    UIBuilder::MakeImage(hand->transform(), "Ring", {0.5f, 0.5f}, {0, 0}, {150, 150}, PuzzLook::Accent(),
                         engine::ESpriteShape::Ring, 12)
        ->raycastTarget = false;
    hand->gameObject().SetActive(false);
    auto* help = w.root->AddComponent<HelpClassic>();
    help->handImage = &hand->gameObject();
    help->group = group;
    return w.root;
}

void RegisterWindow(const std::string& name, std::function<GameObject*(Transform*)> factory) {
    engine::Resources::RegisterTemplate(StackManager::WINDOW_PATH + name, std::move(factory));
}

} // namespace

// ---- registration ----

void PuzzWindows::Register() {
    RegisterWindow("MainScreen", MakeMainScreen);
    RegisterWindow("SelectMode", MakeSelectMode);
    RegisterWindow("GamePlay", GamePlayWindow::Make);
    RegisterWindow("Paused", MakePaused);
    RegisterWindow("GameOver", MakeGameOver);
    RegisterWindow("Quit-Confirm-Game", MakeQuitConfirm);
    RegisterWindow("Settings", MakeSettings);
    ShopWindows::Register();
    RegisterWindow("Help-Classic", MakeHelpClassic);
    RegisterWindow("Help-TimeMode", [](Transform* parent) {
        return MakeModeHelp(
            parent, "Help-TimeMode", "限时模式",
            "在时间用完之前尽量多地消除行和列。\nClear as many lines as you can before the time runs out.");
    });
    RegisterWindow("Help-Bomb-Mode", [](Transform* parent) {
        return MakeModeHelp(parent, "Help-Bomb-Mode", "炸弹模式",
                            "每放一个方块，炸弹的数字减一。在数字归零之前消除它所在的行或列！\nEvery "
                            "placement counts the bombs down: clear their line before they reach 0!");
    });
    RegisterWindow("Help-Advance-Mode", [](Transform* parent) {
        return MakeModeHelp(
            parent, "Help-Advance-Mode", "进阶模式",
            "更多新形状：T、S、Z、十字和U形。\nNew shapes join the tray: T, S, Z, plus and U.");
    });
}

} // namespace blockpuzzle
