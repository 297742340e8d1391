#pragma once
// OutlinedText: a text drawn over dark copies of itself moved a few units each way, so it stays readable
// over blocks of any colour. Its text is set through SetText, which sets every copy.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace blockpuzzle {

class OutlinedText : public engine::Component {
public:
    engine::Ref<engine::Text> face;
    std::vector<engine::Ref<engine::Text>> edges;

    void SetText(const std::string& text);
    std::string GetText() const;
    /// A text `name` under parent with its outline copies (width units, in the outline colour) before it.
    static OutlinedText* Make(engine::Transform& parent, const std::string& name, glm::vec2 size,
                              int fontSize, glm::vec4 colour, glm::vec4 outline, float width);
};

} // namespace blockpuzzle
