/*
 * Converts a recorded solution between JSON text and a BottleSolution. Parse turns the text into a
 * JSON tree and hands it to Read, which checks the header first, then the taps, then the two
 * result frames, and stops at the first problem. The readers share one convention: an empty string
 * means success, anything else is the problem, to which Parse adds the file name. ToText writes
 * the same members back.
 */
#include "bottle/BottleSolution.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bottle {

namespace {

using nlohmann::json;

/// The member as a frame number within 1 (or -1 where none is allowed) … MAX_FRAME, else a problem.
std::string ReadFrame(const json& value, const char* what, bool noneAllowed, long& out) {
    if (!value.is_number_integer()) {
        return fmt::format("{} is not a whole number", what);
    }
    const long long frame = value.get<long long>();
    // Only -1 passes as "none", and only where the caller permits it; a tap of -1 is refused like
    // a tap of 0.
    const bool none = noneAllowed && frame == -1;
    if (!none && (frame < 1 || frame > BottleSolution::MAX_FRAME)) {
        return fmt::format("{} {} is outside 1…{}", what, frame, BottleSolution::MAX_FRAME);
    }
    // Written only after the checks, so a refused value leaves the caller's default in place.
    // MAX_FRAME is 216000, which fits a long of 32 bits.
    out = static_cast<long>(frame);
    return "";
}

std::string ReadTaps(const json& value, std::vector<long>& taps) {
    if (!value.is_array()) {
        return "\"taps\" is not a list";
    }
    for (const json& item : value) {
        long frame = 0;
        if (std::string problem = ReadFrame(item, "a tap", false, frame); !problem.empty()) {
            return problem;
        }
        // Strictly ascending: 60 followed by 60 is refused as well as 60 followed by 59. An empty
        // list is accepted.
        if (!taps.empty() && frame <= taps.back()) {
            return fmt::format("the tap at frame {} does not come after the one at {}", frame, taps.back());
        }
        taps.push_back(frame);
    }
    return "";
}

std::string ReadHeader(const json& root, BottleSolution& s) {
    if (!root.contains("course") || !root["course"].is_string() ||
        root["course"].get<std::string>().empty()) {
        return "\"course\" is missing";
    }
    s.course = root["course"].get<std::string>();
    // A missing kind becomes an empty string and is refused below, whereas seed and frameSeconds
    // have defaults.
    const std::string kind = root.value("kind", std::string());
    if (kind != "level" && kind != "room") {
        return fmt::format("\"kind\" is '{}', not 'level' or 'room'", kind);
    }
    s.kind = kind == "level" ? LevelSimulation::ECourseKind::Level : LevelSimulation::ECourseKind::Room;
    const json seed = root.value("seed", json(1));
    // The range is checked in 64 bits, before the cast to 32 bits could wrap a value such as
    // 4294967296 to 0.
    if (!seed.is_number_integer() || seed.get<long long>() < 0 || seed.get<long long>() > UINT32_MAX) {
        return "\"seed\" is not a whole number in 0…4294967295";
    }
    s.seed = static_cast<std::uint32_t>(seed.get<long long>());
    const json step = root.value("frameSeconds", json(1.0 / 60.0));
    // Zero is excluded and one second is allowed.
    if (!step.is_number() || !(step.get<double>() > 0.0) || step.get<double>() > 1.0) {
        return "\"frameSeconds\" is not a duration in (0, 1]";
    }
    s.frameSeconds = step.get<float>();
    return "";
}

std::string Read(const json& root, BottleSolution& s) {
    if (!root.is_object()) {
        return "the text is not a JSON object";
    }
    if (std::string problem = ReadHeader(root, s); !problem.empty()) {
        return problem;
    }
    // A missing list becomes JSON null, which ReadTaps reports as not a list, so taps are
    // required.
    if (std::string problem = ReadTaps(root.value("taps", json()), s.taps); !problem.empty()) {
        return problem;
    }
    // A missing frame reads as -1, the value for "none"; winFrame below works the same way.
    if (std::string problem =
            ReadFrame(root.value("finishFrame", json(-1)), "\"finishFrame\"", true, s.finishFrame);
        !problem.empty()) {
        return problem;
    }
    return ReadFrame(root.value("winFrame", json(-1)), "\"winFrame\"", true, s.winFrame);
}

} // namespace

std::string BottleSolution::PathFor(LevelSimulation::ECourseKind kind, const std::string& course) {
    return fmt::format("bottle/solutions/{}/{}.json",
                       kind == LevelSimulation::ECourseKind::Level ? "levels" : "rooms", course);
}

std::optional<BottleSolution> BottleSolution::Parse(std::string_view text, const std::string& file,
                                                    std::string& error) {
    // The false turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = fmt::format("{}: not JSON", file);
        return std::nullopt;
    }
    BottleSolution solution;
    // Read may have filled some members before it failed; the local solution is dropped then, so
    // the caller gets a complete one or none.
    if (std::string problem = Read(root, solution); !problem.empty()) {
        error = fmt::format("{}: {}", file, problem);
        return std::nullopt;
    }
    // Removes text left over from an earlier call with the same string.
    error.clear();
    return solution;
}

std::string BottleSolution::ToText() const {
    // Parentheses matter here: with braces the JSON library could wrap the list in a second array.
    const json taps(this->taps);
    // Doubled braces print as single ones. The course goes through dump so that it is quoted and
    // escaped, and the shortest float form, such as 0.016666668, reads back as the same float.
    return fmt::format(
        "{{\n  \"course\": {},\n  \"kind\": \"{}\",\n  \"seed\": {},\n  \"frameSeconds\": {},\n"
        "  \"taps\": {},\n  \"finishFrame\": {},\n  \"winFrame\": {}\n}}\n",
        json(course).dump(), LevelSimulation::KindName(kind), seed, frameSeconds, taps.dump(), finishFrame,
        winFrame);
}

} // namespace bottle
