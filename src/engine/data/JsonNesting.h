#pragma once
// JsonNesting: how deeply a JSON text nests its arrays and objects, found in one pass over the bytes before
// any parser sees them. Readers of outside JSON check the depth here and then parse without a callback:
// nlohmann's callback parser costs time that grows faster than the text, and a recursive reader of deep
// text costs stack. The scan knows strings (a bracket inside one does not count) and nothing else, so a
// text that is not JSON at all still gets its depth measured and is then refused by the parser.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

class JsonNesting {
public:
    /// The byte offset of the first '[' or '{' that opens level maxDepth + 1 (the outermost array or
    /// object is level 1); none when the text never nests deeper than maxDepth.
    static std::optional<std::size_t> FirstTooDeep(std::string_view text, int maxDepth);
};

} // namespace engine
