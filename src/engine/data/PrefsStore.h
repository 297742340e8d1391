#pragma once
// One preferences store: a SQLite database holding one typed value per key. PlayerPrefs is the static,
// thread-safe face of the store the games use; this class does the work and is not thread-safe.
//
// Invariants: every Set/Delete is its own transaction, committed (WAL, synchronous=FULL) before it
// returns; keys and values only ever reach SQLite as bound parameters; nothing the store was given is
// ever deleted, a file that is not a valid store is moved aside, never overwritten.
#include "engine/data/SqliteStatement.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

/// The type a key holds; its number is what the store file records.
enum class EPrefsType { Int = 0, Float = 1, String = 2 };

/// Returns "int", "float" or "string", the names the `prefs` command uses.
std::string_view PrefsTypeName(EPrefsType type);

/// A stored value; the alternative's index is its EPrefsType.
using PrefsValue = std::variant<int, float, std::string>;

/// Returns the value as text: ints in decimal, floats in the shortest form that reads back exactly.
std::string PrefsValueText(const PrefsValue& value);

/// What a committed change survives. PowerLoss (the default) syncs every commit to the disk; ProcessCrash
/// leaves the commit to the operating system, so it survives the process being killed or crashing at any
/// moment but the last ones may roll back (never half made) if the machine itself loses power. The store
/// gives ProcessCrash only in WAL mode, where that holds; otherwise a commit is synced as for PowerLoss.
enum class EDurability { PowerLoss, ProcessCrash };

/// One change of a batch: store `value` under `key`, or remove `key` when there is no value.
struct PrefsChange {
    std::string key;
    std::optional<PrefsValue> value;
};

/// One key of the store as `List` reports it.
struct PrefsEntry {
    std::string key;
    EPrefsType type = EPrefsType::Int;
    std::string value; ///< the value as text (PrefsValueText)
};

class PrefsStore {
public:
    PrefsStore() = default;
    ~PrefsStore() { Close(); }
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// Opens the store file at `path`, creating it and its folder when missing. A file that is not a
    /// valid store is moved aside as `NAME.corrupt-TIMESTAMP` (with its -wal/-shm files), which is logged
    /// as an error, and a fresh store is started at `path`. Returns false, after logging why, when no
    /// store could be opened at `path`; the store is then closed.
    bool Open(const std::filesystem::path& path);
    /// Opens the existing store file at `path` for reading only: nothing is created, configured or moved,
    /// so a store on a read-only file or in a read-only folder can still be listed. Set and Delete then
    /// fail (logged). Returns false, after logging why, when `path` holds no readable store.
    bool OpenReadOnly(const std::filesystem::path& path);
    /// Opens a fresh store that lives in memory only (tests, fallback when no file can be used).
    void OpenInMemory();
    /// Closes the store; a closed store reads nothing and stores nothing.
    void Close();
    /// True while a store (file or memory) is open.
    bool IsOpen() const { return db_ != nullptr; }
    /// The open store's file (made absolute); empty when in memory or closed.
    const std::filesystem::path& Path() const { return path_; }

    /// The value of `key`, or none when the key is missing or its stored value is unreadable.
    std::optional<PrefsValue> Get(std::string_view key);
    /// Stores `value` under `key`, replacing any value of any type; true once it is durable.
    bool Set(std::string_view key, const PrefsValue& value);
    /// True when `key` holds a value.
    bool Has(std::string_view key);
    /// Removes `key` (a missing key is fine); false, after logging why, when the store refused.
    bool Delete(std::string_view key);
    /// Removes every key; false, after logging why, when the store refused.
    bool DeleteAll();
    /// Makes every change in one transaction: all of them are durable when it returns true, none of
    /// them is made when it returns false (logged).
    bool Apply(const std::vector<PrefsChange>& changes, EDurability durability = EDurability::PowerLoss);
    /// Every readable key in byte order of the key.
    std::vector<PrefsEntry> List();

private:
    // How an attempt to open a file went: NotAStore files are moved aside, Failed ones left alone.
    enum class EOpenResult { Ok, NotAStore, Failed };
    struct OpenOutcome {
        EOpenResult result = EOpenResult::Ok;
        std::string reason; ///< what failed, for the log; empty on Ok
    };

    static OpenOutcome CheckHeader(const std::filesystem::path& path);
    OpenOutcome TryOpen(const std::string& target, bool inMemory);
    OpenOutcome TryOpenReadOnly(const std::filesystem::path& path, bool immutable);
    OpenOutcome Validate();
    OpenOutcome Configure(bool inMemory);
    OpenOutcome PrepareStatements();
    OpenOutcome Classify(int rc, std::string_view what) const;
    std::optional<PrefsValue> ReadValue(const SqliteStatement& statement, int typeCol, int valueCol) const;
    void LogFailure(std::string_view action, std::string_view key) const;
    bool ApplyInTransaction(const std::vector<PrefsChange>& changes);

    sqlite3* db_ = nullptr;
    bool wal_ = false; ///< the file is in WAL mode (ProcessCrash commits are safe)
    std::filesystem::path path_;
    SqliteStatement get_;
    SqliteStatement set_;
    SqliteStatement has_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
    SqliteStatement list_;
};

} // namespace engine
