#pragma once
// PrefabJsonReader: parses JSON text with nlohmann/json and remembers the line of every value and member
// name, by JSON pointer ("/components/0/fields/speed"), so that a problem found later can name its line.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// A parsed document and where each of its parts stands in the text.
struct PrefabJsonDocument {
    nlohmann::json root;
    std::unordered_map<std::string, int> valueLines; // pointer of a value -> line where it starts
    std::unordered_map<std::string, int> keyLines;   // pointer of an object member -> line of its name

    /// The line of the value at pointer, or 0 when unknown.
    int ValueLine(const std::string& pointer) const;
    /// The line of the member name at pointer; falls back to its value's line.
    int KeyLine(const std::string& pointer) const;
};

class PrefabJsonReader {
public:
    /// Deepest nesting of objects and arrays accepted; deeper text is refused rather than risking the stack.
    static constexpr int MAX_DEPTH = 64;

    /// Parses text; throws PrefabError with the line for malformed JSON, a duplicate member name or too
    /// deep a nesting.
    static PrefabJsonDocument Parse(std::string_view text);

    /// Appends one reference token to a JSON pointer, escaping '~' and '/'.
    static std::string Append(const std::string& pointer, std::string_view token);
};

} // namespace engine
