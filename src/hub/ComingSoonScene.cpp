#include "hub/ComingSoonScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "hub/BGManager.h"

namespace hub {

using engine::UIBuilder;

std::function<void(engine::Scene&)> ComingSoonScene::Builder(std::string title, std::string subtitle) {
    return [title = std::move(title), subtitle = std::move(subtitle)](engine::Scene&) {
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>()->backgroundColour = UIBuilder::Hex(0x23265E);
        engine::Canvas* canvas = UIBuilder::MakeCanvas("Canvas");
        UIBuilder::MakeStretched(canvas->transform(), "Background")->AddComponent<BGManager>();
        auto* content =
            UIBuilder::MakeRect(canvas->transform(), "Content", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
        content->AddComponent<engine::FitInParent>();
        auto* card =
            UIBuilder::MakeImage(content->transform(), "Card", {0.5f, 0.5f}, {0, 80}, {880, 700},
                                 UIBuilder::Hex(0xFFFFFF, 0.1f), engine::ESpriteShape::RoundedRect, 64);
        card->raycastTarget = false;
        UIBuilder::MakeText(card->transform(), "Title", {0.5f, 0.5f}, {0, 170}, {800, 140}, title, 96,
                            UIBuilder::Hex(0xFFFFFF));
        UIBuilder::MakeText(card->transform(), "Subtitle", {0.5f, 0.5f}, {0, 60}, {800, 70}, subtitle, 44,
                            UIBuilder::Hex(0xC9CEF5));
        UIBuilder::MakeText(card->transform(), "Note", {0.5f, 0.5f}, {0, -110}, {760, 160},
                            "敬请期待\nComing soon", 48, UIBuilder::Hex(0xFFD35C));
        UIBuilder::MakeButton(content->transform(), "btn-hub", {0.5f, 0.5f}, {0, -480}, {520, 140},
                              "返回大厅", UIBuilder::Hex(0xFFFFFF), UIBuilder::Hex(0x23265E), 56, 70)
            ->onClick.Subscribe([] { engine::SceneManager::LoadScene(0); });
    };
}

} // namespace hub
