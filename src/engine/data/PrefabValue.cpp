/*
 * Reads typed values out of a parsed prefab document and turns a mismatch into a PrefabError with
 * a line and a description. A PrefabValue pairs a JSON node with its pointer; Elements and Member
 * derive child values by extending that pointer, and the line is looked up from it in the
 * document's maps. The typed reads check the kind first and convert afterwards, relying on Fail
 * not to return. Reference paths are not checked here but collected in the shared
 * PrefabReadContext.
 */
#include "engine/data/PrefabValue.h"

#include "engine/data/PrefabError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Keeps the addresses of the context and the JSON node, so both, and the document behind them,
// must outlive this value and the values derived from it.
PrefabValue::PrefabValue(PrefabReadContext& context, const nlohmann::json& json, std::string pointer,
                         std::string what)
    : context_(&context), json_(&json), pointer_(std::move(pointer)), what_(std::move(what)) {}

int PrefabValue::line() const {
    return context_->document().ValueLine(pointer_);
}

void PrefabValue::Fail(const std::string& problem) const {
    throw PrefabError(line(), what_ + " " + problem);
}

float PrefabValue::AsFloat() const {
    // Integers count as numbers too, so 3 reads as 3.0f.
    if (!json_->is_number()) {
        Fail("expects a number");
    }
    const double v = json_->get<double>();
    // The range is checked as a double because converting a value too large for float is
    // undefined: 1e39 is refused here. NaN needs isfinite, since it compares false with the limit.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        Fail(fmt::format("is out of range ({})", json_->dump()));
    }
    return static_cast<float>(v);
}

int PrefabValue::AsInt() const {
    // Unsigned has to be tested first, because is_number_integer is true for it as well:
    // 18446744073709551615 read as int64 would become -1 and pass the range check below.
    if (json_->is_number_unsigned()) {
        const auto v = json_->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            Fail(fmt::format("is out of range ({})", v));
        }
        return static_cast<int>(v);
    }
    if (json_->is_number_integer()) {
        const auto v = json_->get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            Fail(fmt::format("is out of range ({})", v));
        }
        return static_cast<int>(v);
    }
    // Numbers written with a fraction or exponent end here, even 1.0, because nlohmann stores them
    // as floats.
    Fail("expects an integer");
}

bool PrefabValue::AsBool() const {
    if (!json_->is_boolean()) {
        Fail("expects true or false");
    }
    return json_->get<bool>();
}

std::string PrefabValue::AsString() const {
    if (!json_->is_string()) {
        Fail("expects a string");
    }
    return json_->get<std::string>();
}

// Reads through Elements rather than the raw JSON, so a wrong component fails with its own index
// and line. The size is checked first, which keeps the indexing below in range.
template <int N> glm::vec<N, float> PrefabValue::AsVector() const {
    if (!json_->is_array() || json_->size() != N) {
        Fail(fmt::format("expects an array of {} numbers", N));
    }
    glm::vec<N, float> out;
    const auto elements = Elements();
    for (int i = 0; i < N; ++i) {
        out[i] = elements[static_cast<std::size_t>(i)].AsFloat();
    }
    return out;
}

glm::vec2 PrefabValue::AsVec2() const {
    return AsVector<2>();
}
glm::vec3 PrefabValue::AsVec3() const {
    return AsVector<3>();
}

glm::vec4 PrefabValue::AsVec4() const {
    return AsVector<4>();
}

void PrefabValue::RequireObjectOf(std::initializer_list<std::string_view> allowed) const {
    // Built before the checks because both messages list it, for example "x", "y".
    std::string known;
    for (std::string_view name : allowed) {
        known += fmt::format("{}\"{}\"", known.empty() ? "" : ", ", name);
    }
    if (!json_->is_object()) {
        Fail(fmt::format("expects an object with {}", known));
    }
    // Looks only for unknown members; a missing one passes, as does an empty object. nlohmann's
    // default object is sorted by name, so of several unknown members the alphabetically first is
    // reported.
    for (const auto& [key, unused] : json_->items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            // Thrown directly instead of through Fail, so that the error carries the line of the
            // member's name and not that of the object.
            throw PrefabError(MemberLine(key),
                              fmt::format("{} has an unknown member '{}' (expects {})", what_, key, known));
        }
    }
}

namespace {
// Accepts both cases and returns -1 for anything else, which AsColour tests before it combines two
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}
} // namespace

glm::vec4 PrefabValue::AsColour() const {
    const char* expected =
        "expects a colour ([r, g, b], [r, g, b, a] in 0..1, or \"#RRGGBB\" / \"#RRGGBBAA\")";
    if (json_->is_string()) {
        const std::string& s = json_->get_ref<const std::string&>();
        // Exactly 7 or 9 characters leave whole pairs after the '#', so s[i + 1] below stays
        // inside the string.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
            Fail(expected);
        }
        // Alpha starts at 1 and keeps that value when only three components are given.
        glm::vec4 out{1.0f};
        // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha left at 1.
        for (std::size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
            const int hi = HexDigit(s[i]);
            const int lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) {
                Fail(expected);
            }
            out[static_cast<int>(c)] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return out;
    }
    if (!json_->is_array() || (json_->size() != 3 && json_->size() != 4)) {
        Fail(expected);
    }
    glm::vec4 out{1.0f};
    int c = 0;
    for (const PrefabValue& element : Elements()) {
        const float v = element.AsFloat();
        if (v < 0.0f || v > 1.0f) {
            // Fails on the element, so the message names the component and its line, not the whole
            // colour.
            element.Fail("is outside 0..1");
        }
        out[c++] = v;
    }
    return out;
}

std::vector<PrefabValue> PrefabValue::Elements() const {
    if (!json_->is_array()) {
        Fail("expects an array");
    }
    std::vector<PrefabValue> out;
    out.reserve(json_->size());
    for (std::size_t i = 0; i < json_->size(); ++i) {
        // Descriptions nest: an element of an inner array reads "element 0 of element 2 of ...".
        // The new values point into the array and do not copy it.
        out.emplace_back(*context_, (*json_)[i], PrefabJsonReader::Append(pointer_, std::to_string(i)),
                         fmt::format("element {} of {}", i, what_));
    }
    return out;
}

bool PrefabValue::HasMember(const std::string& name) const {
    return json_->is_object() && json_->contains(name);
}

PrefabValue PrefabValue::Member(const std::string& name, std::string what) const {
    // at() reports a missing name with nlohmann's own exception, which carries no prefab line;
    // hence the HasMember call beforehand.
    return PrefabValue(*context_, json_->at(name), PrefabJsonReader::Append(pointer_, name), std::move(what));
}

int PrefabValue::MemberLine(const std::string& name) const {
    return context_->document().KeyLine(PrefabJsonReader::Append(pointer_, name));
}

void PrefabValue::RequirePath(const std::string& path) const {
    // Stores the line and description now, so that a later check of the path can still report
    // where it was named.
    context_->RequirePath({path, line(), what_});
}

} // namespace engine
