/*
 * Turns JSON text into an nlohmann DOM plus two maps from JSON pointers to line numbers. Parse
 * feeds the text to nlohmann's SAX parser through an iterator that writes its position to a shared
 * cursor; LocatingSax receives the events, converts that cursor to a line and puts the value into
 * the container on top of its stack. A member's name has to arrive before its value, because the
 * value is stored under the pending name. A handler that returns false ends the parse, and Parse
 * then throws the recorded PrefabError.
 */
#include "engine/data/PrefabJsonReader.h"

#include "engine/data/PrefabError.h"

#include <fmt/format.h>

#include <iterator>
#include <optional>
#include <vector>

namespace engine {

namespace {

using json = nlohmann::json;

/// A character iterator that publishes how far the parser has read, so the SAX events know their place.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // The cursor belongs to Parse and must outlive the iterator. Copies share it, so whichever
    // copy the library advances reports the position.
    CountingIterator(const char* at, const char** cursor) : at_(at), cursor_(cursor) {}
    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        // Advancing publishes the address just past the consumed character, which is why LineHere
        // steps back before it counts.
        ++at_;
        *cursor_ = at_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator!=(const CountingIterator& a, const CountingIterator& b) { return a.at_ != b.at_; }

private:
    const char* at_;
    const char** cursor_;
};

/// Builds the document the way nlohmann's own DOM parser does, recording lines on the way.
class LocatingSax {
public:
    LocatingSax(std::string_view text, const char** cursor, PrefabJsonDocument& doc)
        : text_(text), cursor_(cursor), doc_(doc) {}

    bool null() { return Add(json(nullptr), false); }
    bool boolean(bool v) { return Add(json(v), false); }
    bool number_integer(json::number_integer_t v) { return Add(json(v), true); }
    bool number_unsigned(json::number_unsigned_t v) { return Add(json(v), true); }
    bool number_float(json::number_float_t v, const std::string&) { return Add(json(v), true); }
    bool string(std::string& v) { return Add(json(std::move(v)), false); }
    // The SAX interface demands this handler, though JSON text has no binary values.
    bool binary(json::binary_t&) { return Fail(LineHere(false), "binary values are not JSON"); }

    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        // Place assigns through parent[key_], so a repeated name would silently replace the
        // earlier value; it is refused before its lines are overwritten.
        if (open_.back().value->contains(name)) {
            return Fail(LineHere(false), fmt::format("duplicate member '{}'", name));
        }
        doc_.keyLines[PrefabJsonReader::Append(open_.back().pointer, name)] = LineHere(false);
        // One pending name is enough for nested objects: Place uses it for the container before a
        // name inside that container can replace it.
        key_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        // nlohmann's text reads "[json.exception.parse_error.101] parse error at line 2, column 5: <reason>".
        std::string reason = e.what();
        // Without "column" in the text the inner find returns npos, the outer search then finds
        // nothing, and the whole message is kept.
        if (const auto colon = reason.find(": ", reason.find("column")); colon != std::string::npos) {
            reason = reason.substr(colon + 2);
        }
        // position counts the characters read, so the last one sits at position - 1; zero is
        // handled apart because the unsigned subtraction would wrap.
        return Fail(LineAt(position == 0 ? 0 : position - 1), reason);
    }

    const std::optional<PrefabError>& error() const { return error_; }

private:
    // A container still being filled. value points into doc_.root and stays valid while the entry
    // is on the stack, because the parent gains no further element until Close pops it.
    struct Open_ {
        json* value;
        std::string pointer;
    };

    bool Open(json container) {
        // Tested before the push: with 64 containers open, the 65th is refused.
        if (static_cast<int>(open_.size()) >= PrefabJsonReader::MAX_DEPTH) {
            return Fail(LineHere(false),
                        fmt::format("nesting deeper than {} levels", PrefabJsonReader::MAX_DEPTH));
        }
        std::string pointer;
        json* added = Place(std::move(container), LineHere(false), pointer);
        open_.push_back({added, std::move(pointer)});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    bool Add(json value, bool number) {
        std::string pointer;
        Place(std::move(value), LineHere(number), pointer);
        return true;
    }

    /// Puts a value into its parent (or makes it the root) and records its line.
    json* Place(json value, int line, std::string& pointer) {
        json* placed;
        if (open_.empty()) {
            // The root leaves pointer empty, so its line is stored under "".
            doc_.root = std::move(value);
            placed = &doc_.root;
        } else if (json& parent = *open_.back().value; parent.is_array()) {
            // The size before push_back is the index the new element gets: the third element of
            // "/a" becomes "/a/2".
            pointer = PrefabJsonReader::Append(open_.back().pointer, std::to_string(parent.size()));
            parent.push_back(std::move(value));
            placed = &parent.back();
        } else {
            pointer = PrefabJsonReader::Append(open_.back().pointer, key_);
            placed = &(parent[key_] = std::move(value));
        }
        doc_.valueLines[pointer] = line;
        return placed;
    }

    /// The line of the token just read. A number is only known to end when the next character was read.
    int LineHere(bool number) {
        std::size_t consumed = static_cast<std::size_t>(*cursor_ - text_.data());
        consumed -= std::min<std::size_t>(consumed, number ? 2 : 1);
        return LineAt(consumed);
    }
    /// 1-based line of a byte offset; offsets only grow during a parse, so counting resumes where it was.
    int LineAt(std::size_t offset) {
        // An error at the end of the text can be placed beyond its last character; the clamp keeps
        // the loop below inside text_.
        offset = std::min(offset, text_.size());
        if (offset < countedTo_) {
            countedTo_ = 0;
            line_ = 1;
        }
        // Only newlines before offset count, so a newline belongs to the line it ends.
        for (; countedTo_ < offset; ++countedTo_) {
            line_ += text_[countedTo_] == '\n' ? 1 : 0;
        }
        return line_;
    }
    bool Fail(int line, std::string problem) {
        if (!error_) {
            error_.emplace(line, std::move(problem));
        }
        return false;
    }

    std::string_view text_;
    const char** cursor_;
    PrefabJsonDocument& doc_;
    std::vector<Open_> open_;
    std::string key_;
    std::size_t countedTo_ = 0;
    int line_ = 1;
    std::optional<PrefabError> error_;
};

} // namespace

int PrefabJsonDocument::ValueLine(const std::string& pointer) const {
    auto it = valueLines.find(pointer);
    return it == valueLines.end() ? 0 : it->second;
}

int PrefabJsonDocument::KeyLine(const std::string& pointer) const {
    auto it = keyLines.find(pointer);
    // Only key() fills keyLines, so array elements and the root have no entry there.
    return it == keyLines.end() ? ValueLine(pointer) : it->second;
}

std::string PrefabJsonReader::Append(const std::string& pointer, std::string_view token) {
    std::string out = pointer;
    out += '/';
    // One pass over the characters keeps an added '~' from being escaped again: "a/b~c" appended
    // to "/x" gives "/x/a~1b~0c". PrefabValue builds its lookup pointers here too, so they match
    // the stored ones.
    for (char c : token) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

PrefabJsonDocument PrefabJsonReader::Parse(std::string_view text) {
    PrefabJsonDocument doc;
    const char* cursor = text.data();
    LocatingSax sax(text, &cursor, doc);
    // The parser is strict by default, so anything but whitespace after the root value is an error
    // as well.
    const bool ok = json::sax_parse(CountingIterator(text.data(), &cursor),
                                    CountingIterator(text.data() + text.size(), &cursor), &sax);
    if (!ok) {
        if (sax.error()) {
            throw *sax.error();
        }
        throw PrefabError(0, "malformed JSON");
    }
    return doc;
}

} // namespace engine
