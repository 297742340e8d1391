/*
 * Builds the shared look of the showcase scenes from UIBuilder parts. MakeOverlay creates a canvas
 * and passes its root to MakeHeader, which lays a full-width bar and then uses Band for the title,
 * subtitle and back button. Band is also open to scenes for their own strips, and the colour
 * functions keep header and scene content on one palette.
 */
#include "demo/DemoChrome.h"

#include "demo/BackToHub.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

namespace demo {

using engine::UIBuilder;

glm::vec4 DemoChrome::Ink() {
    return UIBuilder::Hex(0xFFFFFF);
}
glm::vec4 DemoChrome::InkSoft() {
    return UIBuilder::Hex(0xC9CEF5);
}
glm::vec4 DemoChrome::HeaderColour() {
    return UIBuilder::Hex(0x141634, 0.82f);
}
glm::vec4 DemoChrome::Accent() {
    return UIBuilder::Hex(0xFF8A3D);
}

// Makes two nested rects: the outer one takes the caller's anchors and follows the screen, the
// inner one is centred in it and carries the design size. Callers get the inner transform, so
// children are placed in design units and never touch the outer rect.
engine::Transform& DemoChrome::Band(engine::Transform& root, const std::string& name, glm::vec2 anchorMin,
                                    glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 sizeDelta,
                                    glm::vec2 designSize, glm::vec2 offset) {
    auto* band = engine::GameObject::Create<engine::RectTransform>(name, &root);
    // The band takes its root's layer, so it stays on the same layer as the canvas it is built
    // under.
    band->SetLayer(root.gameObject().layer());
    auto& rt = UIBuilder::Rect(*band);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    // On an axis where the anchors meet, the delta is the size itself; where they are apart, it is
    // added to the parent's span. The header's {0, 260} with anchors {0, 1} and {1, 1} therefore
    // means full width and 260 high.
    rt.SetSizeDelta(sizeDelta);
    rt.SetAnchoredPosition(offset);
    auto* content = UIBuilder::MakeRect(band->transform(), "Content", {0.5f, 0.5f}, {0, 0}, designSize);
    // FitInParent gets the same size as the rect above; keep the two equal if either changes.
    content->AddComponent<engine::FitInParent>()->designSize = designSize;
    return content->transform();
}

engine::Canvas* DemoChrome::MakeOverlay(const std::string& title, const std::string& subtitle,
                                        int sortingOrder) {
    engine::Canvas* canvas = UIBuilder::MakeCanvas("Canvas", sortingOrder);
    MakeHeader(canvas->transform(), title, subtitle);
    return canvas;
}

void DemoChrome::MakeHeader(engine::Transform& root, const std::string& title, const std::string& subtitle) {
    // The bar spans the full width on every screen; its content keeps its 9:16 design and is centred.
    auto* bar = UIBuilder::MakeImage(root, "Header",
                                     {.anchor = {0.5f, 1.0f},
                                      .position = {0, 0},
                                      .size = {0, HEADER_HEIGHT},
                                      .colour = HeaderColour(),
                                      .shape = engine::ESpriteShape::Rect});
    auto& barRect = UIBuilder::Rect(bar->gameObject());
    // MakeImage takes a single anchor point, so the bar is stretched afterwards; its width of 0
    // then means no difference from the parent's width.
    barRect.SetAnchors({0, 1}, {1, 1});
    barRect.SetPivot({0.5f, 1});
    barRect.SetSizeDelta({0, HEADER_HEIGHT});
    barRect.SetAnchoredPosition({0, 0});
    // A sibling of the bar with the same anchors and height, so shrinking the content leaves the
    // bar at full width.
    engine::Transform& content =
        Band(root, "HeaderContent", {0, 1}, {1, 1}, {0.5f, 1}, {0, HEADER_HEIGHT}, {1080, HEADER_HEIGHT});
    UIBuilder::MakeText(content, "Title",
                        {.anchor = {0.5f, 0.5f},
                         .position = {60, 36},
                         .size = {660, 100},
                         .text = title,
                         .fontSize = 68,
                         .colour = Ink()});
    UIBuilder::MakeText(content, "Subtitle",
                        {.anchor = {0.5f, 0.5f},
                         .position = {60, -48},
                         .size = {660, 56},
                         .text = subtitle,
                         .fontSize = 36,
                         .colour = InkSoft()});
    // Every showcase has one way back: the scene at build index 0.
    engine::Button* hub = UIBuilder::MakeButton(content, "btn-hub",
                                                {.anchor = {0.0f, 0.5f},
                                                 .position = {140, 0},
                                                 .size = {200, 110},
                                                 .label = "大厅 Hub",
                                                 .colour = Accent(),
                                                 .labelColour = Ink(),
                                                 .fontSize = 38,
                                                 .radius = 55});
    // The button gets its behaviour from this component; no click handler is attached here.
    hub->gameObject().AddComponent<BackToHub>();
}

} // namespace demo
