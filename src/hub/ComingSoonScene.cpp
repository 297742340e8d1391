/*
 * Returns a function that builds the whole placeholder scene in code: camera, canvas, scrolling
 * background, then a card of texts and a button. The returned function owns its text key and
 * changes nothing in it, so it can run again at every load of the scene. Creation order matters,
 * since siblings draw in order and later ones cover earlier ones.
 */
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
#include "hub/BackKeyToHub.h"
#include "hub/HubStrings.h"

namespace hub {

using engine::UIBuilder;

std::function<void(engine::Scene&)> ComingSoonScene::Builder(std::string textKey) {
    return [textKey = std::move(textKey)](engine::Scene&) {
        // Looked up when the scene is built, not when Builder is called, so a language change in
        // between shows up in the texts.
        const std::string title = HubStrings::Tr(textKey + ".title");
        const std::string subtitle = HubStrings::Tr(textKey + ".subtitle");
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>()->backgroundColour = UIBuilder::Hex(0x23265E);
        engine::Canvas* canvas = UIBuilder::MakeCanvas("Canvas");
        // Sits on the canvas object, so the back key is polled as long as the canvas is active.
        canvas->gameObject().AddComponent<BackKeyToHub>();
        // Created before Content so that the pattern draws behind the card and the button.
        UIBuilder::MakeStretched(canvas->transform(), "Background")->AddComponent<BGManager>();
        // The card and the button are placed from the centre of this fixed 1080 x 1920 rectangle,
        // whatever the canvas size.
        auto* content =
            UIBuilder::MakeRect(canvas->transform(), "Content", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
        content->AddComponent<engine::FitInParent>();
        auto* card = UIBuilder::MakeImage(content->transform(), "Card",
                                          {.anchor = {0.5f, 0.5f},
                                           .position = {0, 80},
                                           .size = {880, 700},
                                           .colour = UIBuilder::Hex(0xFFFFFF, 0.1f),
                                           .shape = engine::ESpriteShape::RoundedRect,
                                           .radius = 64});
        // The card is decoration, so pointer raycasts pass over it.
        card->raycastTarget = false;
        // Offsets of the three texts count from the card's centre. The title spans 100 to 240, the
        // subtitle 25 to 95 and the note -190 to -30, so they do not overlap and stay within the
        // card's 350 units each way.
        UIBuilder::MakeText(card->transform(), "Title",
                            {.anchor = {0.5f, 0.5f},
                             .position = {0, 170},
                             .size = {800, 140},
                             .text = title,
                             .fontSize = 96,
                             .colour = UIBuilder::Hex(0xFFFFFF)});
        UIBuilder::MakeText(card->transform(), "Subtitle",
                            {.anchor = {0.5f, 0.5f},
                             .position = {0, 60},
                             .size = {800, 70},
                             .text = subtitle,
                             .fontSize = 44,
                             .colour = UIBuilder::Hex(0xC9CEF5)});
        UIBuilder::MakeText(card->transform(), "Note",
                            {.anchor = {0.5f, 0.5f},
                             .position = {0, -110},
                             .size = {760, 160},
                             .text = HubStrings::Tr("soon.note"),
                             .fontSize = 48,
                             .colour = UIBuilder::Hex(0xFFD35C)});
        // A child of Content, not of the card: it spans -550 to -410 while the card ends at -270,
        // leaving a gap of 140. The radius of 70 is half the height, which rounds the ends fully.
        // The click handler captures nothing, so it depends on no object of this scene.
        UIBuilder::MakeButton(content->transform(), "btn-hub",
                              {.anchor = {0.5f, 0.5f},
                               .position = {0, -480},
                               .size = {520, 140},
                               .label = HubStrings::Tr("soon.back"),
                               .colour = UIBuilder::Hex(0xFFFFFF),
                               .labelColour = UIBuilder::Hex(0x23265E),
                               .fontSize = 56,
                               .radius = 70})
            ->onClick.Subscribe([] { engine::SceneManager::LoadScene(0); });
    };
}

} // namespace hub
