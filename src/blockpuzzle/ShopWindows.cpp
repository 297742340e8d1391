#include "blockpuzzle/ShopWindows.h"

#include "blockpuzzle/CoinBalance.h"
#include "blockpuzzle/PuzzLook.h"
#include "blockpuzzle/PuzzWindowKit.h"
#include "blockpuzzle/StackManager.h"
#include "blockpuzzle/WindowButtons.h"

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace blockpuzzle {

using engine::GameObject;
using engine::Transform;
using engine::UIBuilder;

namespace {

GameObject* MakeShop(Transform* parent) {
    Window w = MakePopup(parent, "Shop", "商店", {760, 760});
    Transform& p = w.panel->transform();
    auto* shop = w.root->AddComponent<Shop>();
    UIBuilder::MakeText(p, "Soon", {0.5f, 0.5f}, {0, 60}, {640, 100}, "敬请期待 Coming soon", 48,
                        PuzzLook::Ink());
    engine::Text* coins =
        UIBuilder::MakeText(p, "Coins", {0.5f, 0.5f}, {0, -60}, {600, 70}, "", 52, UIBuilder::Hex(0xFFD23F));
    coins->gameObject().AddComponent<CoinBalance>()->txtCoinBalance = coins;
    OnClick(MakeWindowButton(p, "btn-close", {0, -250}, {400, 110}, "关闭", kit::Grey()), shop,
            &Shop::OnCloseButtonPressed);
    return w.root;
}

GameObject* MakeSelectLanguage(Transform* parent) {
    Window w = MakePopup(parent, "SelectLanguage", "选择语言", {760, 800});
    Transform& p = w.panel->transform();
    auto* shop = w.root->AddComponent<Shop>(); // the same close as the shop
    MakeWindowButton(p, "btn-zh", {0, 120}, {520, 120}, "简体中文", kit::Blue());
    MakeWindowButton(p, "btn-en", {0, -30}, {520, 120}, "English", kit::Grey());
    OnClick(MakeWindowButton(p, "btn-close", {0, -260}, {400, 110}, "关闭", kit::Grey()), shop,
            &Shop::OnCloseButtonPressed);
    return w.root;
}

} // namespace

void ShopWindows::Register() {
    engine::Resources::RegisterTemplate(std::string(StackManager::WINDOW_PATH) + "Shop", MakeShop);
    engine::Resources::RegisterTemplate(std::string(StackManager::WINDOW_PATH) + "SelectLanguage",
                                        MakeSelectLanguage);
}

} // namespace blockpuzzle
