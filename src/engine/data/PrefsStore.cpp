#include "engine/data/PrefsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <system_error>

// Sections: helpers (SQL runner, moving a bad file aside) · value helpers · opening and validation ·
// reads and writes.

namespace engine {

namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;
constexpr const char* WAL_AUTOCHECKPOINT_SQL = "PRAGMA wal_autocheckpoint=64";

// The schema. A value column without a declared type keeps what was bound (no affinity conversion);
// `type` says how to read it back, so an int never turns into a float or a numeric string into a number.
constexpr const char* SCHEMA_SQL =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID";
constexpr const char* GET_SQL = "SELECT type, value FROM prefs WHERE key = ?1";
constexpr const char* SET_SQL = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* HAS_SQL = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* DELETE_SQL = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM prefs";
constexpr const char* LIST_SQL = "SELECT key, type, value FROM prefs ORDER BY key";

// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* COMPANION_SUFFIXES[] = {"-wal", "-shm", "-journal"};

// Runs `sql` to completion; collects the first column of each row into `rows` when given.
int RunSql(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
    SqliteStatement statement;
    int rc = statement.Prepare(db, sql);
    if (rc != SQLITE_OK) {
        return rc;
    }
    while ((rc = statement.Step()) == SQLITE_ROW) {
        if (rows != nullptr) {
            rows->push_back(statement.ColumnText(0));
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The first few rows of a check's report on one line, for the log.
std::string OneLine(const std::vector<std::string>& rows) {
    if (rows.empty()) {
        return "no answer";
    }
    std::string text;
    for (std::size_t i = 0; i < rows.size() && i < 3; ++i) {
        text += i == 0 ? "" : "; ";
        text += rows[i];
    }
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

// Moves `path` and its companions to `path.corrupt-STAMP[-N]` (a name not taken yet); returns the new
// name, or an empty path with `error` set. The companions keep their suffix, so the moved set still
// opens as one database.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error) {
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path target = base;
    std::error_code ec;
    // exists() is false on an error too; the rename below then reports it.
    for (int n = 2; std::filesystem::exists(target, ec); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, target, ec);
    if (ec) {
        error = fmt::format("cannot move {} to {}: {}", path.string(), target.string(), ec.message());
        return {};
    }
    for (const char* suffix : COMPANION_SUFFIXES) {
        const auto companion = WithSuffix(path, suffix);
        if (!std::filesystem::exists(companion, ec)) {
            continue;
        }
        // A stale -wal left at the original path would be replayed into the fresh store, so a
        // companion that cannot move is an error too.
        std::filesystem::rename(companion, WithSuffix(target, suffix), ec);
        if (ec) {
            error = fmt::format("moved {} to {} but cannot move {}: {}", path.string(), target.string(),
                                companion.string(), ec.message());
            return {};
        }
    }
    return target;
}

// `path` as an SQLite URI ("file:/a/b%3Fc"): every byte but unreserved ones and '/' percent-encoded, so
// no file name reads as a query or a fragment.
std::string FileUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += fmt::format("%{:02X}", c);
        }
    }
    return uri;
}

// True when a -wal beside `path` holds commits not yet written into the file.
bool HasWalContent(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(WithSuffix(path, "-wal"), ec);
    return !ec && size > 0;
}

} // namespace

// --- value helpers ---------------------------------------------------------------------------------

std::string_view PrefsTypeName(EPrefsType type) {
    switch (type) {
    case EPrefsType::Float:
        return "float";
    case EPrefsType::String:
        return "string";
    case EPrefsType::Int:
        break;
    }
    return "int";
}

std::string PrefsValueText(const PrefsValue& value) {
    if (const auto* i = std::get_if<int>(&value)) {
        return std::to_string(*i);
    }
    if (const auto* f = std::get_if<float>(&value)) {
        return fmt::format("{}", *f); // shortest text that parses back to the same float
    }
    return std::get<std::string>(value);
}

// --- opening and validation --------------------------------------------------------------------------

bool PrefsStore::Open(const std::filesystem::path& requested) {
    Close();
    if (requested.empty()) {
        Log::Error("PlayerPrefs: cannot open a preferences store without a file name; pass the store's file "
                   "path, or call OpenInMemory for a store that is never saved");
        return false;
    }
    std::error_code ec;
    // An absolute name never reads as one of SQLite's special names (":memory:", "file:...").
    std::filesystem::path path = std::filesystem::absolute(requested, ec);
    if (ec) {
        path = requested;
    }
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            Log::Error("PlayerPrefs: cannot create the folder {}: {}", path.parent_path().string(),
                       ec.message());
            return false;
        }
    }
    // A file without SQLite's header is moved aside before SQLite ever opens it, so not even a -shm
    // is created beside it.
    OpenOutcome outcome = CheckHeader(path);
    if (outcome.result == EOpenResult::Ok) {
        outcome = TryOpen(path.string(), false);
    }
    if (outcome.result == EOpenResult::NotAStore) {
        Close();
        std::string moveError;
        const auto moved = MoveAside(path, moveError);
        if (moved.empty()) {
            Log::Error("PlayerPrefs: {} is not a valid preferences store ({}) and {}", path.string(),
                       outcome.reason, moveError);
            return false;
        }
        Log::Error("PlayerPrefs: {} is not a valid preferences store ({}); moved it to {} and started a "
                   "fresh store",
                   path.string(), outcome.reason, moved.string());
        outcome = TryOpen(path.string(), false);
    }
    if (outcome.result != EOpenResult::Ok) {
        Log::Error("PlayerPrefs: cannot open the preferences store {}: {}", path.string(), outcome.reason);
        Close();
        return false;
    }
    path_ = path;
    return true;
}

bool PrefsStore::OpenReadOnly(const std::filesystem::path& requested) {
    Close();
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(requested, ec);
    if (ec) {
        path = requested;
    }
    OpenOutcome outcome = TryOpenReadOnly(path, false);
    // A reader of a WAL store needs its -shm, which a read-only folder cannot hold. With no commits
    // waiting in a -wal the file alone is the whole store, and SQLite may read it as immutable.
    if (outcome.result != EOpenResult::Ok && std::filesystem::is_regular_file(path, ec) &&
        !HasWalContent(path)) {
        Close();
        outcome = TryOpenReadOnly(path, true);
    }
    if (outcome.result != EOpenResult::Ok) {
        Log::Error("PlayerPrefs: cannot read the preferences store {}: {}", path.string(), outcome.reason);
        Close();
        return false;
    }
    path_ = path;
    return true;
}

void PrefsStore::OpenInMemory() {
    Close();
    const OpenOutcome outcome = TryOpen(":memory:", true);
    if (outcome.result != EOpenResult::Ok) {
        // Only an out-of-memory condition gets here; the store stays closed and every call is a no-op.
        Log::Error("PlayerPrefs: cannot open an in-memory store: {}", outcome.reason);
        Close();
    }
}

void PrefsStore::Close() {
    for (SqliteStatement* statement : {&get_, &set_, &has_, &delete_, &deleteAll_, &list_}) {
        statement->Finalize();
    }
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    path_.clear();
}

// NotAStore when `path` is a non-empty file that does not start with SQLite's 100-byte header;
// Ok otherwise (a missing or empty file becomes a new store; anything deeper is SQLite's to judge).
PrefsStore::OpenOutcome PrefsStore::CheckHeader(const std::filesystem::path& path) {
    static constexpr char MAGIC[] = "SQLite format 3"; // 16 bytes with its NUL
    static constexpr std::size_t HEADER_SIZE = 100;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    char header[HEADER_SIZE] = {};
    in.read(header, HEADER_SIZE);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) {
        return {};
    }
    if (got < HEADER_SIZE) {
        return {EOpenResult::NotAStore, fmt::format("only {} bytes, shorter than a header", got)};
    }
    if (std::memcmp(header, MAGIC, sizeof MAGIC) != 0) {
        return {EOpenResult::NotAStore, "no SQLite header"};
    }
    // The file format's write and read versions (offsets 18 and 19): SQLite writes 1 or 2. A higher write
    // version opens the file read-only, so every save would fail for the rest of the session.
    const auto writeVersion = static_cast<unsigned char>(header[18]);
    const auto readVersion = static_cast<unsigned char>(header[19]);
    if (writeVersion < 1 || writeVersion > 2 || readVersion < 1 || readVersion > 2) {
        return {EOpenResult::NotAStore,
                fmt::format("file format versions {} and {}, where SQLite writes 1 or 2", writeVersion,
                            readVersion)};
    }
    return {};
}

PrefsStore::OpenOutcome PrefsStore::TryOpen(const std::string& target, bool inMemory) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        return Classify(rc, "open");
    }
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
    // Until the file is known to be a sound store, closing must not checkpoint: SQLite would write
    // the -wal into the file and delete it, and a file we move aside has to keep every byte it had.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    OpenOutcome outcome = Validate();
    if (outcome.result == EOpenResult::Ok) {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        outcome = Configure(inMemory);
    }
    if (outcome.result == EOpenResult::Ok) {
        outcome = PrepareStatements();
    }
    return outcome;
}

PrefsStore::OpenOutcome PrefsStore::TryOpenReadOnly(const std::filesystem::path& path, bool immutable) {
    const std::string target = immutable ? FileUri(path) + "?immutable=1" : path.string();
    const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
    const int rc = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        return Classify(rc, "open");
    }
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
    OpenOutcome outcome = Validate();
    if (outcome.result == EOpenResult::Ok) {
        outcome = PrepareStatements();
    }
    return outcome;
}

// Reads the whole file (schema, integrity_check) and writes nothing, so a damaged or foreign file is
// recognised while it is still exactly as it was found. An empty database is a new store. The full check,
// not quick_check: keys out of order (a page changed on disk) pass the quick one, and a lookup by key then
// misses a key that List shows, so a set would store it a second time. A store is a few pages, so the
// extra cost of the full check does not show.
PrefsStore::OpenOutcome PrefsStore::Validate() {
    std::vector<std::string> tables;
    if (const int rc = RunSql(db_, "SELECT name FROM sqlite_schema WHERE type = 'table'", &tables);
        rc != SQLITE_OK) {
        // A plain error this early ("unsupported file format": a schema format number no SQLite writes)
        // means the file cannot hold a store, as with a corrupt one. Busy, locked and I/O errors stay
        // failures, so a store that is in use or unreadable for now is never moved.
        if ((rc & 0xff) == SQLITE_ERROR) {
            return {EOpenResult::NotAStore, fmt::format("reading the schema: {}", sqlite3_errmsg(db_))};
        }
        return Classify(rc, "reading the schema");
    }
    std::vector<std::string> check;
    if (const int rc = RunSql(db_, "PRAGMA integrity_check", &check); rc != SQLITE_OK) {
        return Classify(rc, "integrity_check");
    }
    if (check.size() != 1 || check.front() != "ok") {
        return {EOpenResult::NotAStore, "integrity_check: " + OneLine(check)};
    }
    if (tables.empty()) {
        return {};
    }
    if (std::find(tables.begin(), tables.end(), "prefs") == tables.end()) {
        return {EOpenResult::NotAStore, "a database without a prefs table"};
    }
    std::vector<std::string> columns;
    if (const int rc = RunSql(db_, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", &columns);
        rc != SQLITE_OK) {
        return Classify(rc, "reading the prefs table");
    }
    if (columns != std::vector<std::string>{"key", "type", "value"}) {
        return {EOpenResult::NotAStore, "a prefs table of another shape"};
    }
    return {};
}

PrefsStore::OpenOutcome PrefsStore::Configure(bool inMemory) {
    wal_ = false;
    if (!inMemory) {
        std::vector<std::string> mode;
        if (const int rc = RunSql(db_, "PRAGMA journal_mode=WAL", &mode); rc != SQLITE_OK) {
            return Classify(rc, "setting WAL mode");
        }
        wal_ = !mode.empty() && mode.front() == "wal";
        if (!wal_) {
            // Still durable with a rollback journal and synchronous=FULL; only slower.
            Log::Warning("PlayerPrefs: the file system of {} does not allow WAL mode; using journal mode {}",
                         sqlite3_db_filename(db_, "main"), mode.empty() ? "?" : mode.front());
        }
    }
    if (const int rc = RunSql(db_, "PRAGMA synchronous=FULL"); rc != SQLITE_OK) {
        return Classify(rc, "setting synchronous=FULL");
    }
    // A short WAL cycle: once the WAL has been written through once, later commits overwrite blocks
    // the file already has, and their fsync needs no file-size update in the file system's journal.
    // That takes about a third off a durable set; the checkpoint every 64 commits is cheap because
    // the store is small.
    if (const int rc = RunSql(db_, WAL_AUTOCHECKPOINT_SQL); rc != SQLITE_OK) {
        return Classify(rc, "setting wal_autocheckpoint");
    }
    if (const int rc = RunSql(db_, SCHEMA_SQL); rc != SQLITE_OK) {
        return Classify(rc, "creating the table");
    }
    return {};
}

PrefsStore::OpenOutcome PrefsStore::PrepareStatements() {
    const std::pair<SqliteStatement*, const char*> statements[] = {
        {&get_, GET_SQL},
        {&set_, SET_SQL},
        {&has_, HAS_SQL},
        {&delete_, DELETE_SQL},
        {&deleteAll_, DELETE_ALL_SQL},
        {&list_, LIST_SQL},
    };
    for (const auto& [statement, sql] : statements) {
        if (const int rc = statement->Prepare(db_, sql); rc != SQLITE_OK) {
            return Classify(rc, "preparing statements");
        }
    }
    return {};
}

// Damage and foreign files are NotAStore (moved aside); everything else (permissions, a folder at the
// path, a lock held too long, a full disk) is Failed and leaves the file alone.
PrefsStore::OpenOutcome PrefsStore::Classify(int rc, std::string_view what) const {
    const int primary = rc & 0xff;
    const bool notAStore = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    const char* message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return {notAStore ? EOpenResult::NotAStore : EOpenResult::Failed, fmt::format("{}: {}", what, message)};
}

// --- reads and writes --------------------------------------------------------------------------------

std::optional<PrefsValue> PrefsStore::ReadValue(const SqliteStatement& statement, int typeCol,
                                                int valueCol) const {
    const int columnType = statement.ColumnType(valueCol);
    switch (statement.ColumnInt64(typeCol)) {
    case static_cast<int>(EPrefsType::Int): {
        const std::int64_t v = statement.ColumnInt64(valueCol);
        if (columnType != SQLITE_INTEGER || v < std::numeric_limits<int>::min() ||
            v > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return std::optional<PrefsValue>(std::in_place, std::in_place_type<int>, static_cast<int>(v));
    }
    case static_cast<int>(EPrefsType::Float): {
        // SQLite stores NaN as NULL; that is the only way a float row holds NULL.
        if (columnType == SQLITE_NULL) {
            return std::optional<PrefsValue>(std::in_place, std::in_place_type<float>,
                                             std::numeric_limits<float>::quiet_NaN());
        }
        const double v = statement.ColumnDouble(valueCol);
        const bool fits = !std::isfinite(v) || std::fabs(v) <= std::numeric_limits<float>::max();
        if ((columnType != SQLITE_FLOAT && columnType != SQLITE_INTEGER) || !fits) {
            return std::nullopt;
        }
        return std::optional<PrefsValue>(std::in_place, std::in_place_type<float>, static_cast<float>(v));
    }
    case static_cast<int>(EPrefsType::String):
        if (columnType != SQLITE_TEXT) {
            return std::nullopt;
        }
        return std::optional<PrefsValue>(std::in_place, std::in_place_type<std::string>,
                                         statement.ColumnText(valueCol));
    default:
        return std::nullopt;
    }
}

void PrefsStore::LogFailure(std::string_view action, std::string_view key) const {
    Log::Error("PlayerPrefs: cannot {} \"{}\": {}", action, key, sqlite3_errmsg(db_));
}

std::optional<PrefsValue> PrefsStore::Get(std::string_view key) {
    if (!IsOpen()) {
        return std::nullopt;
    }
    SqliteStatement::ResetGuard reset(get_);
    get_.BindText(1, key);
    const int rc = get_.Step();
    if (rc == SQLITE_ROW) {
        return ReadValue(get_, 0, 1);
    }
    if (rc != SQLITE_DONE) {
        LogFailure("read", key);
    }
    return std::nullopt;
}

bool PrefsStore::Set(std::string_view key, const PrefsValue& value) {
    if (!IsOpen()) {
        return false;
    }
    SqliteStatement::ResetGuard reset(set_);
    int rc = set_.BindText(1, key);
    if (rc == SQLITE_OK) {
        rc = set_.BindInt64(2, static_cast<std::int64_t>(value.index()));
    }
    if (rc == SQLITE_OK) {
        if (const auto* i = std::get_if<int>(&value)) {
            rc = set_.BindInt64(3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            rc = std::isnan(*f) ? set_.BindNull(3) : set_.BindDouble(3, static_cast<double>(*f));
        } else {
            rc = set_.BindText(3, std::get<std::string>(value));
        }
    }
    if (rc == SQLITE_OK) {
        rc = set_.Step();
    }
    if (rc != SQLITE_DONE) {
        LogFailure("store", key);
        return false;
    }
    return true;
}

bool PrefsStore::Has(std::string_view key) {
    if (!IsOpen()) {
        return false;
    }
    SqliteStatement::ResetGuard reset(has_);
    has_.BindText(1, key);
    const int rc = has_.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        LogFailure("read", key);
    }
    return rc == SQLITE_ROW;
}

bool PrefsStore::Delete(std::string_view key) {
    if (!IsOpen()) {
        return false;
    }
    SqliteStatement::ResetGuard reset(delete_);
    delete_.BindText(1, key);
    if (delete_.Step() != SQLITE_DONE) {
        LogFailure("delete", key);
        return false;
    }
    return true;
}

bool PrefsStore::DeleteAll() {
    if (!IsOpen()) {
        return false;
    }
    SqliteStatement::ResetGuard reset(deleteAll_);
    if (deleteAll_.Step() != SQLITE_DONE) {
        Log::Error("PlayerPrefs: cannot delete every key: {}", sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool PrefsStore::Apply(const std::vector<PrefsChange>& changes, EDurability durability) {
    if (!IsOpen()) {
        return false;
    }
    // In WAL mode synchronous=NORMAL commits into the WAL without a sync: a killed process loses
    // nothing, only a power loss may roll the newest commits back. Every other commit stays FULL.
    const bool relaxed = durability == EDurability::ProcessCrash && wal_;
    if (relaxed) {
        RunSql(db_, "PRAGMA synchronous=NORMAL");
    }
    const bool done = ApplyInTransaction(changes);
    if (relaxed) {
        RunSql(db_, "PRAGMA synchronous=FULL");
    }
    return done;
}

bool PrefsStore::ApplyInTransaction(const std::vector<PrefsChange>& changes) {
    if (const int rc = RunSql(db_, "BEGIN IMMEDIATE"); rc != SQLITE_OK) {
        Log::Error("PlayerPrefs: cannot start a transaction: {}", sqlite3_errmsg(db_));
        return false;
    }
    for (const PrefsChange& change : changes) {
        const bool done = change.value ? Set(change.key, *change.value) : Delete(change.key);
        if (!done) {
            RunSql(db_, "ROLLBACK");
            return false;
        }
    }
    if (const int rc = RunSql(db_, "COMMIT"); rc != SQLITE_OK) {
        Log::Error("PlayerPrefs: cannot commit a transaction: {}", sqlite3_errmsg(db_));
        RunSql(db_, "ROLLBACK");
        return false;
    }
    return true;
}

std::vector<PrefsEntry> PrefsStore::List() {
    std::vector<PrefsEntry> entries;
    if (!IsOpen()) {
        return entries;
    }
    SqliteStatement::ResetGuard reset(list_);
    int rc;
    while ((rc = list_.Step()) == SQLITE_ROW) {
        if (auto value = ReadValue(list_, 1, 2)) {
            entries.push_back(
                {list_.ColumnText(0), static_cast<EPrefsType>(value->index()), PrefsValueText(*value)});
        }
    }
    if (rc != SQLITE_DONE) {
        Log::Error("PlayerPrefs: cannot list the keys: {}", sqlite3_errmsg(db_));
    }
    return entries;
}

} // namespace engine
