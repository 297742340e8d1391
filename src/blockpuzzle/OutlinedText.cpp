/*
 * Draws outlined text by stacking copies of one label: eight shifted copies in the outline colour
 * and a face on top. Make builds them all empty under one root, and SetText must then fill them
 * together, since a copy left behind would show the old text around the new.
 */
#include "blockpuzzle/OutlinedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace blockpuzzle {

void OutlinedText::SetText(const std::string& text) {
    for (const auto& edge : edges) {
        if (engine::Text* t = edge.Get()) {
            t->SetText(text);
        }
    }
    if (engine::Text* t = face.Get()) {
        t->SetText(text);
    }
}

// The face speaks for all the copies, as SetText gives them the same string; the result is empty
// when the face is gone.
std::string OutlinedText::GetText() const {
    const engine::Text* t = face.Get();
    return t != nullptr ? t->text() : std::string();
}

OutlinedText* OutlinedText::Make(engine::Transform& parent, const std::string& name, glm::vec2 size,
                                 int fontSize, glm::vec4 colour, glm::vec4 outline, float width) {
    engine::GameObject* root = engine::UIBuilder::MakeRect(parent, name, {0.5f, 0.5f}, {0, 0}, size);
    auto* outlined = root->AddComponent<OutlinedText>();
    auto text = [&](const std::string& part, glm::vec2 at, glm::vec4 tint) {
        engine::Text* t = engine::UIBuilder::MakeText(root->transform(), part,
                                                      {.anchor = {0.5f, 0.5f},
                                                       .position = at,
                                                       .size = size,
                                                       .text = "",
                                                       .fontSize = fontSize,
                                                       .colour = tint});
        // The copies take no pointer hits, so they cannot block a button they lie on.
        t->raycastTarget = false;
        return t;
    };
    // Eight directions: the corners and the sides, so round letters keep an even rim.
    const glm::vec2 offsets[] = {{-1, 0},        {1, 0},        {0, -1},       {0, 1},
                                 {-0.7f, -0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {0.7f, 0.7f}};
    // The diagonal 0.7 keeps all the copies about equally far out: with width 4 a corner copy
    // shifts by 2.8 each way, about 3.96 from the centre, against 4 at the sides.
    for (const glm::vec2 offset : offsets) {
        outlined->edges.emplace_back(text("Edge", offset * width, outline));
    }
    // Made last, so that as the last sibling it draws over the edges and leaves only their rim
    // visible.
    outlined->face = text("Face", {0, 0}, colour);
    return outlined;
}

} // namespace blockpuzzle
