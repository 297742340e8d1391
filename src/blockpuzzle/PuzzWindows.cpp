// The puzzle's windows. Sections: shell and controls; main window and mode selection; pause, game over
// and quit; settings, shop and language; help windows; registration. The gameplay screen is built in
// GamePlayWindow.cpp.
#include "blockpuzzle/PuzzWindows.h"

#include "blockpuzzle/BlockSprite.h"
#include "blockpuzzle/CoinBalance.h"
#include "blockpuzzle/GameOver.h"
#include "blockpuzzle/GamePlayWindow.h"
#include "blockpuzzle/GameProgressManager.h"
#include "blockpuzzle/HelpClassic.h"
#include "blockpuzzle/HelpPopup.h"
#include "blockpuzzle/MainScreen.h"
#include "blockpuzzle/NumberText.h"
#include "blockpuzzle/PausedScreen.h"
#include "blockpuzzle/PopupAnimation.h"
#include "blockpuzzle/PuzzLook.h"
#include "blockpuzzle/PuzzStrings.h"
#include "blockpuzzle/PuzzWindowKit.h"
#include "blockpuzzle/QuitconfirmGame.h"
#include "blockpuzzle/RescueScreen.h"
#include "blockpuzzle/ScoreManager.h"
#include "blockpuzzle/SelectMode.h"
#include "blockpuzzle/ShopWindows.h"
#include "blockpuzzle/SoundButton.h"
#include "blockpuzzle/StackManager.h"
#include "blockpuzzle/WindowButtons.h"
#include "engine/core/Application.h"

#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

#include <algorithm>
#include <functional>

namespace blockpuzzle {

using engine::GameObject;
using engine::Transform;
using engine::UIBuilder;

// ---- shell and controls ----

Window MakeWindowShell(Transform* parent, const std::string& name, float dim) {
    // The root fills its parent whatever the screen's shape. The dimming and the content area are
    // its children, so the whole window can be shown, hidden or destroyed through it.
    GameObject* root = GameObject::Create<engine::RectTransform>(name, parent);
    UIBuilder::Rect(*root).StretchToParent();
    // Made before the content, so it lies behind it. The zero size is a placeholder: the stretch
    // below makes it cover the whole root, including the strips beside the 9:16 area.
    engine::Image* black = UIBuilder::MakeImage(root->transform(), "BlackLay",
                                                {.anchor = {0.5f, 0.5f},
                                                 .position = {0, 0},
                                                 .size = {0, 0},
                                                 .colour = UIBuilder::Hex(0x000000, dim),
                                                 .shape = engine::ESpriteShape::Rect});
    UIBuilder::Rect(black->gameObject()).StretchToParent();
    GameObject* content =
        UIBuilder::MakeRect(root->transform(), "Content", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    // Builders can place things in fixed 1080 × 1920 units, because this component fits that area
    // into the real screen.
    content->AddComponent<engine::FitInParent>()->designSize = {1080, 1920};
    // The panel is not set here; MakePopup fills it in. Windows made straight from this shell,
    // such as the main screen, have to build on content.
    return {root, content, black};
}

engine::Button* MakeWindowButton(Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                                 const std::string& label, glm::vec4 colour) {
    // Big buttons get the big label; every button gets the light top and shaded bottom edge of a tile.
    const int fontSize = size.y >= 130 ? 54 : kit::BUTTON_SIZE;
    // The button's own label stays empty and the text is added below through MakeLabel, which
    // turns wrapping off. The corner radius is 0.32 of the height up to 40: a 110-high button gets
    // 35.2, a 140-high one would get 44.8 and is held at 40.
    engine::Button* button = UIBuilder::MakeButton(parent, name,
                                                   {.anchor = {0.5f, 0.5f},
                                                    .position = at,
                                                    .size = size,
                                                    .label = "",
                                                    .colour = colour,
                                                    .labelColour = PuzzLook::Ink(),
                                                    .fontSize = fontSize,
                                                    .radius = std::min(size.y * 0.32f, 40.0f)});
    // An empty label leaves the button without a "Text" child, so switches, option buttons and
    // mode cards can add their own under that name, off centre.
    if (!label.empty()) {
        MakeLabel(button->transform(), "Text", {0, 2}, size - glm::vec2(24, 8), label, fontSize,
                  PuzzLook::Ink());
    }
    auto* face = button->gameObject().GetComponent<engine::Image>();
    // Dividing 14 by the height turns an edge of 14 units into a share of the button: 0.1 for a
    // height of 140. Below a height of 70 the cap of 0.2 takes over, so the edges do not swallow a
    // small button.
    PuzzLook::AddBevel(*face, std::min(14.0f / size.y, 0.2f), 0.18f, 0.26f);
    return button;
}

namespace {

using engine::Image;
using engine::Text;

// ---- icons of the option buttons, drawn in white on a 100-unit square ----

void GearIcon(Transform& at) {
    // Each bar runs through the centre and shows at both ends, so four bars at 0, 45, 90 and 135
    // degrees make eight teeth. They are 96 long under a 74-wide wheel and stick out by 11.
    for (int tooth = 0; tooth < 4; ++tooth) {
        MakeDecor(at, "Tooth", {0, 0}, {22, 96}, PuzzLook::Ink(), engine::ESpriteShape::RoundedRect, 6)
            ->transform()
            .SetLocalEulerAngles({0.0f, 0.0f, 45.0f * static_cast<float>(tooth)});
    }
    MakeDecor(at, "Wheel", {0, 0}, {74, 74}, PuzzLook::Ink(), engine::ESpriteShape::Circle);
    // The hole is a disc in the button's colour, not an opening. It looks right on a grey button,
    // which is what MakeOptionButton makes; another button colour would have to be changed here
    // too.
    MakeDecor(at, "Hole", {0, 0}, {30, 30}, kit::Grey(), engine::ESpriteShape::Circle);
}

void BagIcon(Transform& at) {
    // A shopping bag: the handle's lower half hides behind the bag's top edge.
    MakeDecor(at, "Handle", {0, 22}, {46, 46}, PuzzLook::Ink(), engine::ESpriteShape::Ring, 8);
    // The bag's top edge is at −16 + 38 = 22, the height of the handle's centre, so exactly the
    // lower half of the ring is covered.
    MakeDecor(at, "Bag", {0, -16}, {92, 76}, PuzzLook::Ink(), engine::ESpriteShape::RoundedRect, 12);
    for (float x : {-20.0f, 20.0f}) {
        MakeDecor(at, "Eyelet", {x, 8}, {12, 12}, kit::Grey(), engine::ESpriteShape::Circle);
    }
}

// The meridian's ring is 15 thick because the squeeze to 0.45 brings its sides down to 6.75, close
// to the 7 of the straight lines. The latitudes are 74 wide to stay inside the rim, which is about
// 81 across at that height.
void GlobeIcon(Transform& at) {
    MakeDecor(at, "Rim", {0, 0}, {94, 94}, PuzzLook::Ink(), engine::ESpriteShape::Ring, 8);
    // A ring squeezed sideways is the meridian's ellipse.
    MakeDecor(at, "Meridian", {0, 0}, {94, 94}, PuzzLook::Ink(), engine::ESpriteShape::Ring, 15)
        ->transform()
        .SetLocalScale({0.45f, 1.0f, 1.0f});
    MakeDecor(at, "Equator", {0, 0}, {88, 7}, PuzzLook::Ink(), engine::ESpriteShape::Rect);
    for (float y : {-24.0f, 24.0f}) {
        MakeDecor(at, "Latitude", {0, y}, {74, 7}, PuzzLook::Ink(), engine::ESpriteShape::Rect);
    }
}

// ---- icons of the mode badges, in white on a 100-unit square ----

/// Small white blocks at the marked places of a 3 × 3 pattern ('#' a block).
void Blocks(Transform& at, const char* pattern) {
    // The pattern must hold nine characters, row by row from the top, since the loop reads that
    // many without checking the length.
    for (int i = 0; i < 9; ++i) {
        if (pattern[i] == '#') {
            // The remainder gives the column and the quotient the row, with y growing upward:
            // index 5 is column 2 of row 1 and lands at (32, 0). Blocks of 28 on a step of 32
            // leave gaps of 4.
            MakeDecor(at, "Dot", {static_cast<float>(i % 3 - 1) * 32, static_cast<float>(1 - i / 3) * 32},
                      {28, 28}, PuzzLook::Ink(), engine::ESpriteShape::RoundedRect, 6);
        }
    }
}

void SquareIcon(Transform& at) {
    for (int i = 0; i < 4; ++i) {
        // Even indices go left and the first two go on top, so the order is top left, top right,
        // bottom left, bottom right. Centres 40 apart leave a gap of 4 between blocks of 36.
        MakeDecor(at, "Dot", {i % 2 == 0 ? -20.0f : 20.0f, i < 2 ? 20.0f : -20.0f}, {36, 36}, PuzzLook::Ink(),
                  engine::ESpriteShape::RoundedRect, 8);
    }
}

void PlusIcon(Transform& at) {
    Blocks(at, ".#.###.#.");
}

void ClockIcon(Transform& at) {
    MakeDecor(at, "Dial", {0, 0}, {92, 92}, PuzzLook::Ink(), engine::ESpriteShape::Ring, 10);
    // Both hands reach 5 past the dial's centre, this one from −5 to 31 and the next from −5 to
    // 29, so their rounded ends overlap there and form a clean corner.
    MakeDecor(at, "Hour", {0, 13}, {10, 36}, PuzzLook::Ink(), engine::ESpriteShape::RoundedRect, 5);
    MakeDecor(at, "Minute", {12, 0}, {34, 10}, PuzzLook::Ink(), engine::ESpriteShape::RoundedRect, 5);
}

void BombIcon(Transform& at) {
    // The fuse comes before the ball, which then hides its lower end. Turned 40 degrees clockwise,
    // its upper end lies near (31, 37), where the spark covers it.
    MakeDecor(at, "Fuse", {20, 24}, {12, 34}, PuzzLook::Ink(), engine::ESpriteShape::RoundedRect, 6)
        ->transform()
        .SetLocalEulerAngles({0.0f, 0.0f, -40.0f});
    MakeDecor(at, "Spark", {32, 40}, {22, 22}, PuzzLook::Gold(), engine::ESpriteShape::Circle);
    MakeDecor(at, "Ball", {-6, -8}, {76, 76}, PuzzLook::Ink(), engine::ESpriteShape::Circle);
}

void CrownBadgeIcon(Transform& at) {
    MakeCrownIcon(at, {0, 4}, 96, PuzzLook::Ink());
}

/// A square option button: its icon above its label.
engine::Button* MakeOptionButton(Transform& parent, const std::string& name, glm::vec2 at,
                                 const std::string& label, void (*icon)(Transform&)) {
    engine::Button* button = MakeWindowButton(parent, name, at, {220, 200}, "", kit::Grey());
    // The icon functions draw on a 100-unit square whatever the button, so the size is set by
    // scaling this room: 0.8 makes the picture 80 units. It reaches down to −10, clear of the
    // label, which starts at −33.
    GameObject* room = UIBuilder::MakeRect(button->transform(), "Icon", {0.5f, 0.5f}, {0, 30}, {100, 100});
    room->transform().SetLocalScale(glm::vec3(0.8f));
    icon(room->transform());
    MakeLabel(button->transform(), "Text", {0, -58}, {200, 50}, label, 36, PuzzLook::Ink());
    return button;
}

// ---- main window and mode selection ----

/// The logo: a little heap of bevelled blocks in the shape colours, as if dropped on a board.
void MakeLogo(Transform& c, glm::vec2 at) {
    // One string per row, top first; a digit is a shape colour, a dot a gap.
    const char* rows[] = {"1...5.", "12..56", "223446", "733446"};
    const float step = 84.0f;
    GameObject* logo = UIBuilder::MakeRect(c, "Logo", {0.5f, 0.5f}, at, {6 * step, 4 * step});
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 6; ++col) {
            const char cell = rows[r][col];
            if (cell == '.') {
                continue;
            }
            // Subtracting 2.5 and 1.5 centres the six columns and four rows on the logo: the top
            // left cell is at (−210, 126), the bottom right one at (210, −126). y falls as the row
            // number grows.
            const glm::vec2 p{(static_cast<float>(col) - 2.5f) * step, (1.5f - static_cast<float>(r)) * step};
            // The digit's distance from '0' is the colour number, so '7' asks for colour 7. A tile
            // is 8 smaller than the step, which leaves a thin gap between neighbours.
            PuzzLook::MakeTile(logo->transform(), "Tile", p, step - 8,
                               BlockSprite::ForColour(cell - '0').colour);
        }
    }
}

/// The best score over every mode (0 before the first game).
int BestOfAllModes() {
    int best = 0;
    for (GameMode mode : ALL_GAME_MODES) {
        // A mode without a stored score counts as 0 and cannot lower the result.
        best = std::max(best, engine::PlayerPrefs::GetInt(ScoreManager::BestScoreKey(mode), 0));
    }
    return best;
}

GameObject* MakeMainScreen(Transform* parent) {
    Window w = MakeWindowShell(parent, "MainScreen", 0.0f);
    // The layer that dims other windows serves as the main screen's backdrop here. This colour
    // replaces the one made from the dim of 0, so the value passed to the shell has no effect on
    // what is seen.
    w.blackLay->color = PuzzLook::Background();
    Transform& c = w.content->transform();
    auto* screen = w.root->AddComponent<MainScreen>();
    // Added to the content before anything else, so the pattern lies behind the logo, the title
    // and the play button.
    PuzzLook::MakeBackdropPattern(c);

    Transform& top = MakeHalfLayer(w, "Header", true)->transform();
    Text* best = MakeValuePill(top, "BestPill", {-250, 360}, {400, 110}, "BestScore", PuzzLook::Gold());
    // Read once, while the window is built. The coin text below is handed to a CoinBalance
    // component instead.
    best->SetText(NumberText::Grouped(BestOfAllModes()));
    // MakeValuePill answers the text, so the pill is reached as its parent. At −145 the crown is
    // centred in the rounded left end: the pill starts at −200 and its end is 55 in radius.
    MakeCrownIcon(*best->transform().parent(), {-145, 4}, 70);
    Text* coins = MakeValuePill(top, "CoinPill", {250, 360}, {400, 110}, "Coins", PuzzLook::Gold());
    coins->gameObject().AddComponent<CoinBalance>()->txtCoinBalance = coins;
    MakeCoinIcon(*coins->transform().parent(), {-145, 0}, 70);

    MakeLogo(c, {0, 520});
    MakeLabel(c, "Title", {0, 270}, {1000, 150}, Tr("main.title"), 112, PuzzLook::Ink());
    MakeLabel(c, "Subtitle", {0, 170}, {1000, 70}, Tr("main.tagline"), 44, PuzzLook::SoftInk());

    // The handlers sit on components of this window, and a click is bound to its component's life,
    // so the component has to be added before the button is bound.
    OnClick(MakeWindowButton(c, "btn-play", {0, -20}, {640, 180}, Tr("main.play"), kit::Green()), screen,
            &MainScreen::OnPlayButtonPressed);
    // The options, the switches and the way back sit on the lower half layer: on a tall screen they move
    // down with the screen's edge, so the lower third is used.
    Transform& bottom = MakeHalfLayer(w, "Footer", false)->transform();
    // A second component takes the three option buttons, while MainScreen handles play and the way
    // back.
    auto* options = w.content->AddComponent<OptionPanel>();
    OnClick(MakeOptionButton(bottom, "btn-settings", {-250, 160}, Tr("main.settings"), GearIcon), options,
            &OptionPanel::OnSettingsButtonPressed);
    OnClick(MakeOptionButton(bottom, "btn-shop", {0, 160}, Tr("main.shop"), BagIcon), options,
            &OptionPanel::OnShopButtonPressed);
    OnClick(MakeOptionButton(bottom, "btn-language", {250, 160}, Tr("main.language"), GlobeIcon), options,
            &OptionPanel::OnLanguageButtonPressed);
    // The switches are 320 wide, so centres at ±175 leave a gap of 30 between them.
    MakeSwitch(bottom, "btn-sound", {-175, -50}, Tr("switch.sound"), false);
    MakeSwitch(bottom, "btn-music", {175, -50}, Tr("switch.music"), true);
    OnClick(MakeWindowButton(bottom, "btn-hub", {0, -250}, kit::CLOSE_BUTTON, Tr("main.hub"), kit::Blue()),
            screen, &MainScreen::RetureMain);
    return w.root;
}

/// A chevron pointing right: two rounded bars meeting at the tip.
void MakeChevron(Transform& parent, glm::vec2 at, glm::vec4 colour) {
    for (const float turn : {-45.0f, 45.0f}) {
        // The bar below the middle leans right at its top and the one above it leans right at its
        // foot, so their right ends meet near the centre line. The shift of 8 to the left brings
        // the tip close to the given point.
        const float dy = turn < 0.0f ? -13.0f : 13.0f;
        MakeDecor(parent, "Chevron", at + glm::vec2(-8, dy), {14, 44}, colour,
                  engine::ESpriteShape::RoundedRect, 7)
            ->transform()
            .SetLocalEulerAngles({0.0f, 0.0f, turn});
    }
}

/// A mode's card: its colour badge with a small picture, its name, a line saying what is different, the
/// mode's best score once there is one, a "continue" mark while a saved game of the mode waits, and a
/// chevron. A darker lip under the card shows its whole rounded shape.
engine::Button* MakeModeButton(Transform& parent, GameMode mode, float y, const char* key, unsigned colour,
                               void (*icon)(Transform&)) {
    const glm::vec2 size{780, 168};
    // The lip has the card's size and lies 8 lower. It is a child of the same parent and must be
    // made first, or it would cover the card's lower part.
    MakeDecor(parent, "Lip", {0, y - 8}, size, UIBuilder::Hex(0x232850), engine::ESpriteShape::RoundedRect,
              40);
    engine::Button* button =
        MakeWindowButton(parent, SelectMode::ButtonName(mode), {0, y}, size, "", UIBuilder::Hex(0x464E8E));
    Transform& b = button->transform();
    // A best of 0 means no score worth showing, so the crown and the number are both left out.
    if (const int best = engine::PlayerPrefs::GetInt(ScoreManager::BestScoreKey(mode), 0); best > 0) {
        MakeCrownIcon(b, {196, 30}, 34);
        MakeLabel(b, "Best", {262, 28}, {100, 44}, NumberText::Grouped(best), 30, PuzzLook::Gold(),
                  engine::ETextAnchor::MiddleRight);
    }
    // The presence of the key alone decides; the saved game is not read or checked here. Like the
    // best score, this is looked up when the window is built.
    if (engine::PlayerPrefs::HasKey(GameProgressManager::ProgressKey(mode))) {
        Image* mark = MakeDecor(b, "Continue", {250, -34}, {124, 46}, kit::Green(),
                                engine::ESpriteShape::RoundedRect, 23);
        MakeLabel(mark->transform(), "Text", {0, 0}, {116, 40}, Tr("mode.continue"), 28, PuzzLook::Ink());
    }
    // The badge is 132 in a card 168 high, so it keeps 18 above and below and 24 to the card's
    // left edge at −390.
    Image* badge = MakeDecor(b, "Badge", {-300, 0}, {132, 132}, UIBuilder::Hex(colour),
                             engine::ESpriteShape::RoundedRect, 30);
    PuzzLook::AddBevel(*badge, 0.12f);
    GameObject* picture = UIBuilder::MakeRect(badge->transform(), "Icon", {0.5f, 0.5f}, {0, 0}, {100, 100});
    picture->transform().SetLocalScale(glm::vec3(0.92f));
    icon(picture->transform());
    // A string, because the description's key is formed by adding ".about" to the name's key:
    // "mode.timed" leads to "mode.timed.about". A new mode needs both texts.
    const std::string k = key;
    // The box starts at −180, right of the badge, and ends at 320, so it passes under the crown
    // and score on the same line. With a best score shown, a name has about 359 units before it
    // meets the crown at 179.
    MakeLabel(b, "Text", {70, 28}, {500, 64}, Tr(k), 50, PuzzLook::Ink(), engine::ETextAnchor::MiddleLeft);
    MakeLabel(b, "About", {70, -34}, {500, 44}, Tr(k + ".about"), 30, PuzzLook::SoftInk(),
              engine::ETextAnchor::MiddleLeft);
    MakeChevron(b, {352, 0}, UIBuilder::Hex(colour));
    return button;
}

GameObject* MakeSelectMode(Transform* parent) {
    Window w = MakePopup(parent, "SelectMode", Tr("mode.title"), {880, 1320});
    Transform& p = w.panel->transform();
    // The cards get a layer of their own, which SelectMode holds as its mainContent; the close
    // button is outside it, directly on the panel.
    GameObject* buttons = UIBuilder::MakeRect(p, "Modes", {0.5f, 0.5f}, {0, 60}, {800, 1000});
    auto* select = w.root->AddComponent<SelectMode>();
    select->mainContent = buttons;
    // One row ties a mode to everything its card needs, including the handler, so a card cannot be
    // drawn for one mode and start another through a mismatch between lists.
    struct Entry {
        GameMode mode;
        const char* key;
        unsigned colour;
        void (*icon)(Transform&);
        void (SelectMode::*press)();
    };
    // The order here is the order on screen, top first. CHALLENGE is handled by
    // OnHexaButtonPressed.
    const Entry entries[] = {
        {GameMode::CLASSIC, "mode.classic", 0x2EC4F1, SquareIcon, &SelectMode::OnClassicButtonPressed},
        {GameMode::TIMED, "mode.timed", 0x2FCB74, ClockIcon, &SelectMode::OnTimedButtonPressed},
        {GameMode::BLAST, "mode.blast", 0xFF5A5F, BombIcon, &SelectMode::OnBlastButtonPressed},
        {GameMode::ADVANCE, "mode.advance", 0xC56BFF, PlusIcon, &SelectMode::OnAdvanceButtonPressed},
        {GameMode::CHALLENGE, "mode.challenge", 0xFF9F1C, CrownBadgeIcon, &SelectMode::OnHexaButtonPressed}};
    // Five cards 200 apart run from 400 to −400 in the layer, which the panel holds 60 up, so from
    // 460 to −340. A card takes 176 with its lip, which leaves 24 between them; a sixth would land
    // on the close button.
    float y = 400;
    for (const Entry& e : entries) {
        // OnClick copies the component pointer and the handler into its callback, so the local
        // table may go when this function returns.
        OnClick(MakeModeButton(buttons->transform(), e.mode, y, e.key, e.colour, e.icon), select, e.press);
        y -= 200;
    }
    OnClick(MakeWindowButton(p, "btn-close", {0, -540}, kit::CLOSE_BUTTON, Tr("common.close"), kit::Grey()),
            select, &SelectMode::OnCloseButtonPressed);
    return w.root;
}

// ---- pause, game over and quit ----

GameObject* MakePaused(Transform* parent) {
    Window w = MakePopup(parent, "Paused", Tr("pause.title"), {760, 940});
    Transform& p = w.panel->transform();
    // The buttons below and their handlers share this component, which lives on the root and
    // therefore as long as the window.
    auto* paused = w.root->AddComponent<PausedScreen>();
    // The resume button carries the name btn-close: going on with the game is the same as closing
    // this window.
    OnClick(MakeWindowButton(p, "btn-close", {0, 220}, kit::PRIMARY_BUTTON, Tr("pause.resume"), kit::Green()),
            paused, &PausedScreen::OnCloseButtonPressed);
    OnClick(
        MakeWindowButton(p, "btn-reset", {0, 50}, kit::SECONDARY_BUTTON, Tr("pause.restart"), kit::Blue()),
        paused, &PausedScreen::OnResetButtonPressed);
    OnClick(MakeWindowButton(p, "btn-home", {0, -110}, kit::SECONDARY_BUTTON, Tr("pause.home"), kit::Grey()),
            paused, &PausedScreen::OnHomeButtonPressed);
    MakeDecor(p, "Divider", {0, -225}, {600, 4}, UIBuilder::Hex(0xFFFFFF, 0.08f), engine::ESpriteShape::Rect);
    // At ±165 the two 320-wide switches stand 10 apart and end at ±325, inside the 760-wide panel.
    MakeSwitch(p, "btn-sound", {-165, -330}, Tr("switch.sound"), false);
    MakeSwitch(p, "btn-music", {165, -330}, Tr("switch.music"), true);
    return w.root;
}

GameObject* MakeGameOver(Transform* parent) {
    Window w = MakePopup(parent, "GameOver", Tr("over.title"), {800, 1060});
    Transform& p = w.panel->transform();
    auto* over = w.root->AddComponent<GameOver>();
    MakeDecor(p, "ScoreWell", {0, 230}, {640, 260}, PuzzLook::Well(), engine::ESpriteShape::RoundedRect, 36);
    MakeLabel(p, "ScoreLabel", {0, 310}, {600, 56}, Tr("over.score"), kit::CAPTION_SIZE, PuzzLook::SoftInk());
    // The zeros here and at the best score are placeholders. GameOver keeps the pointers to both
    // texts and to the badge, so it can fill them in without searching by name.
    over->txtScore = MakeLabel(p, "txtScore", {0, 205}, {600, 170}, "0", 120, PuzzLook::Ink());
    // The badge of a new best, across the score well's upper right corner.
    Image* badge = MakeDecor(p, "NewBest", {235, 352}, {230, 66}, PuzzLook::Gold(),
                             engine::ESpriteShape::RoundedRect, 33);
    // A quaternion built from angles wants radians, hence the conversion; SetLocalEulerAngles,
    // used for the other turned pictures, is given degrees.
    badge->transform().SetLocalRotation(glm::quat(glm::vec3(0.0f, 0.0f, glm::radians(8.0f))));
    MakeLabel(badge->transform(), "Text", {0, 0}, {220, 60}, Tr("over.newBest"), 38,
              UIBuilder::Hex(0x1B1F3B));
    // Hidden until it is wanted, together with its text, which is its child. The pointer stored
    // next is the way to switch it on.
    badge->gameObject().SetActive(false);
    over->newBestBadge = &badge->gameObject();
    // Two rows: an icon, its label from the left, its value to the right edge.
    MakeCrownIcon(p, {-250, 40}, 56);
    MakeLabel(p, "BestLabel", {-70, 40}, {280, 60}, Tr("over.best"), kit::CAPTION_SIZE, PuzzLook::SoftInk(),
              engine::ETextAnchor::MiddleLeft);
    // The value's box starts at 30 and the label's ends at 70, so they overlap. That works because
    // the label is written from its left edge and the value from its right, at 270.
    over->txtBestScore = MakeLabel(p, "txtBestScore", {150, 40}, {240, 80}, "0", 60, PuzzLook::Gold(),
                                   engine::ETextAnchor::MiddleRight);
    MakeCoinIcon(p, {-250, -60}, 56);
    MakeLabel(p, "CoinsLabel", {-70, -60}, {280, 60}, Tr("over.coins"), kit::CAPTION_SIZE,
              PuzzLook::SoftInk(), engine::ETextAnchor::MiddleLeft);
    Text* coins = MakeLabel(p, "Coins", {150, -60}, {240, 70}, "", 48, PuzzLook::Gold(),
                            engine::ETextAnchor::MiddleRight);
    // The component goes on the text's own object and is told to write to that same text, as on
    // the main screen.
    coins->gameObject().AddComponent<CoinBalance>()->txtCoinBalance = coins;
    OnClick(
        MakeWindowButton(p, "btn-replay", {0, -220}, kit::PRIMARY_BUTTON, Tr("over.replay"), kit::Green()),
        over, &GameOver::OnReplayButtonPressed);
    OnClick(MakeWindowButton(p, "btn-home", {0, -380}, kit::SECONDARY_BUTTON, Tr("over.home"), kit::Blue()),
            over, &GameOver::OnHomeButtonPressed);
    return w.root;
}

/// The rescue offer: what ended the game and what the video gives, the seconds the offer stays in a ring
/// that empties, the video button and the way out.
GameObject* MakeRescue(Transform* parent) {
    Window w = MakePopup(parent, "Rescue", Tr("rescue.title"), {800, 980});
    Transform& p = w.panel->transform();
    auto* rescue = w.root->AddComponent<RescueScreen>();
    MakeDecor(p, "RingWell", {0, 200}, {230, 230}, PuzzLook::Well(), engine::ESpriteShape::Circle);
    Image* ring = MakeDecor(p, "Ring", {0, 200}, {230, 230}, kit::Green(), engine::ESpriteShape::Ring, 18);
    // A radial fill lets the ring be drawn as a part of a circle, which is how it can empty. The
    // dark well beneath has the same diameter and shows where the ring has gone.
    ring->fillMethod = engine::EImageFill::Radial360;
    rescue->countdownRing = ring;
    // The 8 is what stands in the ring until the component writes to the text.
    rescue->txtCountdown = MakeLabel(p, "txtCountdown", {0, 200}, {200, 130}, "8", 96, PuzzLook::Ink());
    // Made with UIBuilder::MakeText because the reason may take more than one line and MakeLabel
    // switches wrapping off. It starts with the text for running out of moves; the stored pointer
    // lets RescueScreen put in another.
    Text* reason = UIBuilder::MakeText(p, "txtReason",
                                       {.anchor = {0.5f, 0.5f},
                                        .position = {0, -5},
                                        .size = {660, 130},
                                        .text = Tr("rescue.moves"),
                                        .fontSize = kit::BODY_SIZE,
                                        .colour = PuzzLook::Ink()});
    reason->wrap = true;
    rescue->txtReason = reason;
    // The line has its own strip between the reason, which ends at −70, and the video button,
    // which starts at −150. Nothing has to move when it is shown.
    Text* waiting = MakeLabel(p, "txtWaiting", {0, -105}, {660, 56}, Tr("rescue.waiting"), kit::CAPTION_SIZE,
                              PuzzLook::SoftInk());
    waiting->gameObject().SetActive(false);
    rescue->txtWaiting = waiting;
    OnClick(
        MakeWindowButton(p, "btn-rescue", {0, -220}, kit::PRIMARY_BUTTON, Tr("rescue.watch"), kit::Green()),
        rescue, &RescueScreen::OnRescueButtonPressed);
    OnClick(
        MakeWindowButton(p, "btn-norescue", {0, -380}, kit::SECONDARY_BUTTON, Tr("rescue.no"), kit::Grey()),
        rescue, &RescueScreen::OnNoRescueButtonPressed);
    return w.root;
}

GameObject* MakeQuitConfirm(Transform* parent) {
    Window w = MakePopup(parent, "Quit-Confirm-Game", Tr("quit.title"), {760, 640});
    Transform& p = w.panel->transform();
    auto* quit = w.root->AddComponent<QuitconfirmGame>();
    Text* question = UIBuilder::MakeText(p, "Question",
                                         {.anchor = {0.5f, 0.5f},
                                          .position = {0, 60},
                                          .size = {620, 160},
                                          .text = Tr("quit.question"),
                                          .fontSize = 46,
                                          .colour = PuzzLook::Ink()});
    // The question is a sentence that has to break within 620 units, unlike the one-line labels.
    question->wrap = true;
    // Staying is the grey button on the left and has the name btn-close. The two are 290 wide at
    // ±160, which leaves 30 between them.
    OnClick(MakeWindowButton(p, "btn-close", {-160, -170}, {290, 120}, Tr("quit.stay"), kit::Grey()), quit,
            &QuitconfirmGame::OnStayButtonPressed);
    engine::Button* leave =
        MakeWindowButton(p, "btn-quit", {160, -170}, {290, 120}, Tr("quit.quit"), UIBuilder::Hex(0xFF5A5F));
    // Marks this button, and not the one for staying, as leading out of the app. The tag is set
    // besides the click binding and does not replace it.
    leave->gameObject().SetTag(std::string(engine::Application::LEAVES_APP_TAG));
    OnClick(leave, quit, &QuitconfirmGame::OnQuitButtonPressed);
    return w.root;
}

// ---- settings (the shop and the language window are in ShopWindows.cpp) ----

GameObject* MakeSettings(Transform* parent) {
    Window w = MakePopup(parent, "Settings", Tr("settings.title"), {760, 760});
    Transform& p = w.panel->transform();
    auto* settings = w.root->AddComponent<Settings>();
    // The banner hangs down to 316 in this 760-high panel and the switches reach up to 248, so
    // little room is left above them. The rows below are placed by hand, and a new one needs a
    // higher panel and new positions.
    MakeSwitch(p, "btn-sound", {-165, 196}, Tr("switch.sound"), false);
    MakeSwitch(p, "btn-music", {165, 196}, Tr("switch.music"), true);
    OnClick(MakeWindowButton(p, "btn-language", {0, 44}, kit::SECONDARY_BUTTON, Tr("settings.language"),
                             kit::Blue()),
            settings, &Settings::OnLanguageButtonPressed);
    OnClick(MakeWindowButton(p, "btn-rate", {0, -100}, kit::SECONDARY_BUTTON, Tr("settings.rate"),
                             UIBuilder::Hex(0x8C6BFF)),
            settings, &Settings::OnRateButtonPressed);
    OnClick(MakeWindowButton(p, "btn-close", {0, -258}, kit::CLOSE_BUTTON, Tr("common.close"), kit::Grey()),
            settings, &Settings::OnCloseButtonPressed);
    return w.root;
}

// ---- help windows ----

GameObject* MakeModeHelp(Transform* parent, const std::string& name, const std::string& title,
                         const std::string& text) {
    // One builder serves the help of several modes. The title and text arrive already translated,
    // so the caller decides which language they are in.
    Window w = MakePopup(parent, name, title, {820, 900});
    Transform& p = w.panel->transform();
    auto* help = w.root->AddComponent<HelpPopup>();
    MakeDecor(p, "TextWell", {0, 60}, {700, 500}, PuzzLook::Well(), engine::ESpriteShape::RoundedRect, 32);
    // The text is 80 narrower and 60 less high than the well behind it, which gives margins of 40
    // and 30. It wraps at 620 units, and a translation has to fit a height of 440.
    Text* body = UIBuilder::MakeText(p, "Text",
                                     {.anchor = {0.5f, 0.5f},
                                      .position = {0, 60},
                                      .size = {620, 440},
                                      .text = text,
                                      .fontSize = kit::BODY_SIZE,
                                      .colour = PuzzLook::Ink()});
    body->wrap = true;
    body->lineSpacing = 1.25f;
    OnClick(MakeWindowButton(p, "btn-close", {0, -310}, kit::PRIMARY_BUTTON, Tr("help.gotIt"), kit::Green()),
            help, &HelpPopup::OnCloseButtonPressed);
    return w.root;
}

/// The pointing hand of the basic help: its origin is the fingertip, where a touch ripple shows; the hand
/// reaches down and to the right from there, so it never hides what it points at.
Image* MakeHand(Transform& parent) {
    // This disc is the root of the hand and the other parts are its children, so whoever moves it
    // puts the fingertip on the target and the rest follows.
    Image* tip = UIBuilder::MakeImage(parent, "Hand",
                                      {.anchor = {0.5f, 0.5f},
                                       .position = {0, 0},
                                       .size = {56, 56},
                                       .colour = UIBuilder::Hex(0xFFFFFF, 0.55f),
                                       .shape = engine::ESpriteShape::Circle});
    // The hand is shown over shapes the player has to touch, so it must let presses through.
    // MakeDecor sees to that for the parts, but this image is made directly.
    tip->raycastTarget = false;
    Transform& t = tip->transform();
    MakeDecor(t, "Ring", {0, 0}, {120, 120}, PuzzLook::Accent(), engine::ESpriteShape::Ring, 10);
    // Each part over a slightly larger dark copy of itself: a drawn outline.
    struct Part {
        const char* name;
        glm::vec2 at;
        glm::vec2 size;
        float radius;
    };
    // Offsets are from the fingertip: the finger is 112 long with its middle at −52, so its top is
    // at 4, just above the origin.
    const Part parts[] = {{"Finger", {0, -52}, {40, 112}, 20},
                          {"Palm", {40, -140}, {112, 104}, 30},
                          {"Middle", {44, -88}, {34, 66}, 17},
                          {"RingFinger", {78, -94}, {32, 58}, 16},
                          {"Thumb", {-20, -136}, {34, 70}, 17}};
    // The dark copies are all drawn before the light parts. In one loop the palm's outline would
    // lie over the finger and cut the hand into pieces. A copy is 10 larger, 5 on each side, and
    // its radius grows by 5 so the outline is equally wide round the corners.
    for (const Part& part : parts) {
        MakeDecor(t, std::string(part.name) + "Edge", part.at, part.size + glm::vec2(10, 10),
                  UIBuilder::Hex(0x1B1F3B), engine::ESpriteShape::RoundedRect, part.radius + 5);
    }
    for (const Part& part : parts) {
        MakeDecor(t, part.name, part.at, part.size, UIBuilder::Hex(0xFFF4E8),
                  engine::ESpriteShape::RoundedRect, part.radius);
    }
    return tip;
}

GameObject* MakeHelpClassic(Transform* parent) {
    Window w = MakeWindowShell(parent, "Help-Classic", 0.45f);
    // The dimming lets presses through: the player dismisses the help by touching a tray shape.
    w.blackLay->raycastTarget = false;
    // The group governs the window as a whole. It starts fully transparent and lets presses
    // through, so the window can exist over the game before anything of it is seen.
    auto* group = w.root->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    Transform& c = w.content->transform();
    Image* bubble = MakeDecor(c, "Bubble", {0, -400}, {740, 82}, PuzzLook::Accent(),
                              engine::ESpriteShape::RoundedRect, 41);
    PuzzLook::AddBevel(*bubble, 0.12f, 0.3f, 0.22f);
    MakeLabel(bubble->transform(), "Text", {0, 0}, {690, 72}, Tr("help.basic"), 42, PuzzLook::Ink());
    Image* hand = MakeHand(c);
    // The hand starts switched off, apart from the group's transparency, so it needs both to be
    // changed before it shows.
    hand->gameObject().SetActive(false);
    // This window has no close button and no PopupAnimation; HelpClassic gets the hand and the
    // group and is in charge of showing them.
    auto* help = w.root->AddComponent<HelpClassic>();
    help->handImage = &hand->gameObject();
    help->group = group;
    return w.root;
}

void RegisterWindow(const std::string& name, std::function<GameObject*(Transform*)> factory) {
    // Stores the factory under the window path plus the name and builds nothing yet. Whoever asks
    // for the window has to use that same full path.
    engine::Resources::RegisterTemplate(StackManager::WINDOW_PATH + name, std::move(factory));
}

} // namespace

// ---- registration ----

void PuzzWindows::Register() {
    // The names here are also the names the builders in this file give their root objects, so the
    // two have to be kept equal.
    RegisterWindow("MainScreen", MakeMainScreen);
    RegisterWindow("SelectMode", MakeSelectMode);
    // The game screen's factory comes from GamePlayWindow, and the shop windows register
    // themselves through ShopWindows::Register below.
    RegisterWindow("GamePlay", GamePlayWindow::Make);
    RegisterWindow("Paused", MakePaused);
    RegisterWindow("GameOver", MakeGameOver);
    RegisterWindow("Quit-Confirm-Game", MakeQuitConfirm);
    RegisterWindow("Rescue", MakeRescue);
    RegisterWindow("Settings", MakeSettings);
    ShopWindows::Register();
    RegisterWindow("Help-Classic", MakeHelpClassic);
    // These hold keys, not texts. The title is the mode's own name, so a card and its help window
    // carry the same words. CLASSIC has its own window above, and CHALLENGE has no row here.
    const struct {
        const char* window;
        const char* title;
        const char* text;
    } helps[] = {{"Help-TimeMode", "mode.timed", "help.timed.text"},
                 {"Help-Bomb-Mode", "mode.blast", "help.blast.text"},
                 {"Help-Advance-Mode", "mode.advance", "help.advance.text"}};
    for (const auto& h : helps) {
        // The factory runs long after this loop has ended, so it captures copies; a reference to h
        // would point at a table that is gone.
        const std::string window = h.window;
        const std::string title = h.title;
        const std::string text = h.text;
        // Tr is called inside the factory, when a window is built, so it answers in the language
        // of that moment. Translating at registration would fix the help in the language the app
        // started with.
        RegisterWindow(window, [window, title, text](Transform* parent) {
            return MakeModeHelp(parent, window, Tr(title), Tr(text));
        });
    }
}

} // namespace blockpuzzle
