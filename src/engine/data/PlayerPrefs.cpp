/*
 * Gives the whole process one preferences store behind a mutex. Reads, writes and deletes take the
 * lock and go through Store(), which opens the default file if nothing is open yet; the calls that
 * open, close or ask for the path work on the store directly, so they never trigger that default
 * open. When a file cannot be opened for writing, the store falls back to memory and the game
 * keeps running.
 */
#include "engine/data/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

// One store for the process. Every public call holds the mutex for its whole run, so a call from
// the host's thread never interleaves with the main thread's.
struct PrefsState {
    // Not recursive: a function that holds it must use the unlocked helpers here, since calling a
    // public method that locks again would deadlock.
    std::mutex mutex;
    PrefsStore store;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Opens `path` and falls back to memory when it cannot be used. Caller holds the mutex.
bool OpenOrFallBack(PrefsStore& store, const std::filesystem::path& path) {
    if (store.Open(path)) {
        return true;
    }
    Log::Error("PlayerPrefs: keeping preferences in memory only; nothing will be saved");
    store.OpenInMemory();
    return false;
}

// The store, opened at the default path on first use. Caller holds the mutex.
PrefsStore& Store() {
    PrefsStore& store = State().store;
    if (!store.IsOpen()) {
        OpenOrFallBack(store, PlayerPrefs::DefaultPath());
    }
    return store;
}

template <class T> T GetAs(const std::string& key, T def) {
    std::lock_guard lock(State().mutex);
    auto value = Store().Get(key);
    // The type must match exactly, with no conversion: an int stored as 3 and read through
    // GetFloat yields the default, not 3.0.
    if (value && std::holds_alternative<T>(*value)) {
        return std::get<T>(std::move(*value));
    }
    return def;
}

bool SetValue(const std::string& key, PrefsValue value) {
    std::lock_guard lock(State().mutex);
    return Store().Set(key, value);
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    // No HOME (a service, a bare exec): ask the user database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no limit, so a fixed size is used then.
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 only means that the lookup ran without error; found stays null when the user
    // has no entry.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        // pw_dir points into buffer, so the path has to be built before this function returns.
        return found->pw_dir;
    }
    return {};
}

} // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) {
    return GetAs<int>(key, def);
}

float PlayerPrefs::GetFloat(const std::string& key, float def) {
    return GetAs<float>(key, def);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    return GetAs<std::string>(key, def);
}

bool PlayerPrefs::SetInt(const std::string& key, int value) {
    return SetValue(key, PrefsValue(std::in_place_type<int>, value));
}

bool PlayerPrefs::SetFloat(const std::string& key, float value) {
    return SetValue(key, PrefsValue(std::in_place_type<float>, value));
}

bool PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    return SetValue(key, PrefsValue(std::in_place_type<std::string>, value));
}

bool PlayerPrefs::HasKey(const std::string& key) {
    std::lock_guard lock(State().mutex);
    return Store().Has(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(State().mutex);
    Store().Delete(key);
}

// With no store open, this opens the default file and empties it.
void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(State().mutex);
    Store().DeleteAll();
}

bool PlayerPrefs::Apply(const std::vector<PrefsChange>& changes, EDurability durability) {
    std::lock_guard lock(State().mutex);
    return Store().Apply(changes, durability);
}

void PlayerPrefs::Save() {}

std::vector<PlayerPrefs::Entry> PlayerPrefs::List() {
    std::lock_guard lock(State().mutex);
    return Store().List();
}

bool PlayerPrefs::Open(const std::filesystem::path& path) {
    std::lock_guard lock(State().mutex);
    return OpenOrFallBack(State().store, path);
}

// There is no fallback to memory here: after a failure the store is closed, and the next read or
// write opens the default path.
bool PlayerPrefs::OpenReadOnly(const std::filesystem::path& path) {
    std::lock_guard lock(State().mutex);
    return State().store.OpenReadOnly(path);
}

void PlayerPrefs::OpenInMemory() {
    std::lock_guard lock(State().mutex);
    State().store.OpenInMemory();
}

void PlayerPrefs::Close() {
    std::lock_guard lock(State().mutex);
    State().store.Close();
}

std::filesystem::path PlayerPrefs::CurrentPath() {
    std::lock_guard lock(State().mutex);
    return State().store.Path();
}

// Takes no lock, because Store() calls it with the mutex already held. An XDG_DATA_HOME of "/data"
// gives "/data/minibox/prefs.sqlite3".
std::filesystem::path PlayerPrefs::DefaultPath() {
    std::filesystem::path folder;
    // XDG: a relative XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        folder = xdg;
    } else if (auto home = HomeFolder(); !home.empty()) {
        folder = home / ".local" / "share";
    } else {
        folder = std::filesystem::temp_directory_path();
        Log::Warning("PlayerPrefs: no home folder; keeping preferences under {}", folder.string());
    }
    folder /= "minibox";
    std::error_code ec;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error. The path is returned even after a failure, so the caller finds out when it
    // opens the file.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("PlayerPrefs: cannot create the folder {}: {}", folder.string(), ec.message());
    }
    return folder / "prefs.sqlite3";
}

} // namespace engine
