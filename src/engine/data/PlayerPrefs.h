#pragma once
// The key-value store every game saves into: one typed value (int, float or string) per key, kept in
// a SQLite file in the user's data folder. Every set is durable when it returns.
#include "engine/data/PrefsStore.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Static and thread-safe. Used before Open, it opens DefaultPath(); when no file can be opened it
/// logs an error and keeps the values in memory, so the game goes on.
class PlayerPrefs {
public:
    using Entry = PrefsEntry;

    /// The int stored under `key`, or `def` when the key is missing or holds another type.
    static int GetInt(const std::string& key, int def = 0);
    /// The float stored under `key`, or `def` when the key is missing or holds another type.
    static float GetFloat(const std::string& key, float def = 0);
    /// The string stored under `key`, or `def` when the key is missing or holds another type.
    static std::string GetString(const std::string& key, const std::string& def = "");

    /// Store a value under `key`, replacing any previous value of any type. True once it is durable;
    /// false (logged) when the store refused it.
    static bool SetInt(const std::string& key, int value);
    static bool SetFloat(const std::string& key, float value);
    static bool SetString(const std::string& key, const std::string& value);

    /// True when `key` holds a value of any type.
    static bool HasKey(const std::string& key);
    /// Removes `key` and its value; a missing key is fine.
    static void DeleteKey(const std::string& key);
    /// Removes every key.
    static void DeleteAll();
    /// Stores and removes keys in one transaction: true once every change is durable; false (logged)
    /// when the store refused, and then none of them is made.
    static bool Apply(const std::vector<PrefsChange>& changes,
                      EDurability durability = EDurability::PowerLoss);
    /// Does nothing: every set is already durable. Kept because game code calls it after changes.
    static void Save();
    /// Every key with its type and its value as text, ordered by key.
    static std::vector<Entry> List();

    /// Opens (creating) the store file at `path`, closing the current one; a file that is not a store
    /// is moved aside first (see PrefsStore::Open). False when `path` cannot be used: the values are
    /// then kept in memory only.
    static bool Open(const std::filesystem::path& path);
    /// Opens the store file at `path` for reading only (see PrefsStore::OpenReadOnly), closing the current
    /// one. False when `path` holds no readable store: the store is then closed.
    static bool OpenReadOnly(const std::filesystem::path& path);
    /// Replaces the store by a fresh, empty one in memory (tests).
    static void OpenInMemory();
    /// Closes the store; the next call opens DefaultPath() again.
    static void Close();
    /// The open store's file; empty when the store is in memory or closed.
    static std::filesystem::path CurrentPath();
    /// `$XDG_DATA_HOME/minibox/prefs.sqlite3`, else `~/.local/share/minibox/prefs.sqlite3`; creates the
    /// folder.
    static std::filesystem::path DefaultPath();
};

} // namespace engine
