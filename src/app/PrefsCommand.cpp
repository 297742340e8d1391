/*
 * Carries out one prefs command on the process-wide store: Run opens it in the mode the action
 * needs, lets RunOpen do the work, and closes it before returning the status. Status 0 means done,
 * 1 a missing key or a refused write, and 2 a value of the wrong type or a store that did not
 * open.
 */
#include "app/PrefsCommand.h"

#include "engine/data/PlayerPrefs.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace app {

namespace {

// Stores the value as its type; false with a reason when the text is not of that type.
bool Store(const PrefsOptions& o, std::string& reason) {
    const char* begin = o.value.data();
    const char* end = begin + o.value.size();
    if (o.type == "int") {
        int v = 0;
        // from_chars stops at the first character it cannot use, so '12ab' yields 12 without an
        // error and only ptr != end rejects it; a number too large for an int is reported in ec.
        const auto [ptr, ec] = std::from_chars(begin, end, v);
        if (ec != std::errc() || ptr != end || o.value.empty()) {
            reason = fmt::format("prefs set: '{}' is not an int", o.value);
            return false;
        }
        return engine::PlayerPrefs::SetInt(o.key, v);
    }
    if (o.type == "float") {
        float v = 0;
        const auto [ptr, ec] = std::from_chars(begin, end, v);
        // from_chars also reads 'inf' and 'nan' as floats, hence the isfinite test.
        if (ec != std::errc() || ptr != end || o.value.empty() || !std::isfinite(v)) {
            reason = fmt::format("prefs set: '{}' is not a finite float", o.value);
            return false;
        }
        return engine::PlayerPrefs::SetFloat(o.key, v);
    }
    // Whatever is neither "int" nor "float" is stored as a string, so a new type needs its own
    // branch above this line.
    return engine::PlayerPrefs::SetString(o.key, o.value);
}

std::filesystem::path StorePath(const PrefsOptions& o) {
    return o.prefsPath ? std::filesystem::path(*o.prefsPath) : engine::PlayerPrefs::DefaultPath();
}

// list and get only read: they open the store read-only, so a write-protected store still answers, and a
// store not made yet (its folder exists, the file does not) reads as empty instead of being created.
bool OpenStore(const PrefsOptions& o) {
    // An unset prefsPath compares unequal here and goes on to the default path.
    if (o.prefsPath == ":memory:") {
        engine::PlayerPrefs::OpenInMemory();
        return true;
    }
    const std::filesystem::path path = StorePath(o);
    if (o.action != EPrefsAction::List && o.action != EPrefsAction::Get) {
        return engine::PlayerPrefs::Open(path);
    }
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && std::filesystem::is_directory(path.parent_path(), ec)) {
        engine::PlayerPrefs::OpenInMemory();
        return true;
    }
    return engine::PlayerPrefs::OpenReadOnly(path);
}

int RunOpen(const PrefsOptions& o, std::ostream& out, std::ostream& err) {
    switch (o.action) {
    case EPrefsAction::List:
        for (const auto& e : engine::PlayerPrefs::List()) {
            out << e.key << '\t' << engine::PrefsTypeName(e.type) << '\t' << e.value << '\n';
        }
        return 0;
    case EPrefsAction::Get:
        // Searching the list gives the value as text without having to know the key's type first.
        for (const auto& e : engine::PlayerPrefs::List()) {
            if (e.key == o.key) {
                out << e.value << '\n';
                return 0;
            }
        }
        err << "minibox: prefs get: no key '" << o.key << "'\n";
        return 1;
    case EPrefsAction::Set: {
        std::string reason;
        if (Store(o, reason)) {
            return 0;
        }
        // A filled reason means the text did not parse, which is an argument error; an empty one
        // means the store itself returned false.
        if (!reason.empty()) {
            err << "minibox: " << reason << '\n';
            return EXIT_BAD_ARGUMENTS;
        }
        err << "minibox: prefs set: the store refused '" << o.key << "'\n";
        return 1;
    }
    case EPrefsAction::Delete:
        engine::PlayerPrefs::DeleteKey(o.key);
        return 0;
    }
    return 1;
}

} // namespace

int PrefsCommand::Run(const PrefsOptions& options, std::ostream& out, std::ostream& err) {
    if (!OpenStore(options)) {
        err << "minibox: prefs: cannot open the store '" << StorePath(options).string() << "'\n";
        engine::PlayerPrefs::Close();
        return EXIT_BAD_ARGUMENTS;
    }
    const int status = RunOpen(options, out, err);
    engine::PlayerPrefs::Close();
    return status;
}

} // namespace app
