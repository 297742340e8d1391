/*
 * Builds one page of a sliding list and fills it with a page's look. Create makes the object tree
 * once (container, page, card, then the two texts on the card) and stores the parts in the
 * component. Show changes only the colour and the strings through those references, so one view
 * can be reused for another page without rebuilding. Until the first Show the card is white and
 * its texts are empty.
 */
#include "demo/ColourPageView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

#include <array>
#include <string>

namespace demo {

using engine::UIBuilder;

namespace {

// The name points at a string literal, which lives as long as the program, so the table owns
// nothing.
struct PageLook {
    unsigned colour;
    const char* name;
};
// One look per page; pages beyond the table repeat it.
constexpr std::array<PageLook, 5> LOOKS{{{0x3FA7F5, "天空 Sky"},
                                         {0xFF8A3D, "橙子 Orange"},
                                         {0x5CC977, "薄荷 Mint"},
                                         {0xA66CFF, "葡萄 Grape"},
                                         {0xFF5A6E, "西瓜 Melon"}}};

} // namespace

ColourPageView* ColourPageView::Create(engine::Transform& container, float width, float height) {
    auto* object = engine::GameObject::Create<engine::RectTransform>("Page", &container);
    object->SetLayer(container.gameObject().layer());
    auto& rt = UIBuilder::Rect(*object);
    // Anchors and pivot both sit at the middle of the left edge, so a page's x position is the
    // distance from the container's left edge to its own: x = 2 * width puts it two pages in.
    rt.SetAnchors({0, 0.5f}, {0, 0.5f});
    rt.SetPivot({0, 0.5f});
    rt.SetSizeDelta({width, height});
    auto* view = object->AddComponent<ColourPageView>();
    // The card leaves a margin so neighbouring pages read as separate while the list slides.
    engine::Image* image = UIBuilder::MakeImage(object->transform(), "Card",
                                                {.anchor = {0.5f, 0.5f},
                                                 .position = {0, 0},
                                                 .size = {width - 40, height},
                                                 .colour = UIBuilder::Hex(0xFFFFFF),
                                                 .shape = engine::ESpriteShape::RoundedRect,
                                                 .radius = 48});
    image->raycastTarget = false; // drags reach the scroller behind the card
    view->card = image;
    view->number = UIBuilder::MakeText(image->transform(), "Number",
                                       {.anchor = {0.5f, 0.5f},
                                        .position = {0, 40},
                                        .size = {400, 170},
                                        .text = "",
                                        .fontSize = 150,
                                        .colour = UIBuilder::Hex(0xFFFFFF)});
    view->caption = UIBuilder::MakeText(image->transform(), "Caption",
                                        {.anchor = {0.5f, 0.5f},
                                         .position = {0, -90},
                                         .size = {600, 70},
                                         .text = "",
                                         .fontSize = 48,
                                         .colour = UIBuilder::Hex(0xFFFFFF, 0.9f)});
    return view;
}

void ColourPageView::Show(int page) {
    // Pages count from 0 and the label from 1: page 7 takes entry 7 % 5 = 2 (Mint) and shows 8.
    // The cast keeps the index inside the table even for a negative page, though the colour order
    // then no longer follows on.
    const PageLook& look = LOOKS[static_cast<std::size_t>(page) % LOOKS.size()];
    // Each part is checked by itself, so a view that lacks one still updates the others.
    if (engine::Image* image = card.Get()) {
        image->color = UIBuilder::Hex(look.colour);
    }
    if (engine::Text* text = number.Get()) {
        text->SetText(std::to_string(page + 1));
    }
    if (engine::Text* text = caption.Get()) {
        text->SetText(look.name);
    }
}

} // namespace demo
