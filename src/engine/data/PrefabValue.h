#pragma once
// PrefabValue: one value of a prefab file with its place (line) and a description of what it sets, so
// that every typed read can fail with a message like "field 'speed' of Mover expects a number".
// PrefabReadContext collects what can only be checked once the whole file is read (reference paths).
#include "engine/data/PrefabJsonReader.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a read of a whole prefab shares between its values.
class PrefabReadContext {
public:
    explicit PrefabReadContext(const PrefabJsonDocument& document) : document_(document) {}

    /// The document being read.
    const PrefabJsonDocument& document() const { return document_; }

    /// A reference path another value named; checked against the object tree once it is read.
    struct RequiredPath {
        std::string path;
        int line;
        std::string what;
    };
    /// Records a path to check; requiredPaths() lists them in the order recorded.
    void RequirePath(RequiredPath required) { requiredPaths_.push_back(std::move(required)); }
    const std::vector<RequiredPath>& requiredPaths() const { return requiredPaths_; }

private:
    const PrefabJsonDocument& document_;
    std::vector<RequiredPath> requiredPaths_;
};

class PrefabValue {
public:
    /// what names the value in messages ("field 'speed' of Mover"); pointer is its JSON pointer.
    PrefabValue(PrefabReadContext& context, const nlohmann::json& json, std::string pointer,
                std::string what);

    /// The JSON value itself.
    const nlohmann::json& json() const { return *json_; }
    /// Its JSON pointer in the file ("/components/0/fields/speed").
    const std::string& pointer() const { return pointer_; }
    /// What it sets, as messages name it.
    const std::string& what() const { return what_; }
    /// The line where the value starts (0 when unknown).
    int line() const;

    /// Throws a PrefabError at this value's line: "<what> <problem>".
    [[noreturn]] void Fail(const std::string& problem) const;

    /// Typed reads; each throws a PrefabError naming the expected kind when the value has another.
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;
    std::string AsString() const;
    /// [x, y] / [x, y, z].
    glm::vec2 AsVec2() const;
    glm::vec3 AsVec3() const;
    /// [r, g, b], [r, g, b, a] with components in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    glm::vec4 AsColour() const;

    /// [x, y, z, w] (a rectangle, not a colour).
    glm::vec4 AsVec4() const;
    /// Throws unless the value is an object whose members are all in allowed (which messages list).
    void RequireObjectOf(std::initializer_list<std::string_view> allowed) const;

    /// The elements of an array (throws when the value is not one).
    std::vector<PrefabValue> Elements() const;
    /// True when the value is an object holding that member.
    bool HasMember(const std::string& name) const;
    /// A member of an object; call HasMember first (a missing member throws).
    PrefabValue Member(const std::string& name, std::string what) const;
    /// The line of a member's name (for "unknown member" messages).
    int MemberLine(const std::string& name) const;

    /// Records a reference to an object of the prefab by path, checked once the whole tree is read.
    void RequirePath(const std::string& path) const;

private:
    template <int N> glm::vec<N, float> AsVector() const;

    PrefabReadContext* context_;
    const nlohmann::json* json_;
    std::string pointer_;
    std::string what_;
};

} // namespace engine
