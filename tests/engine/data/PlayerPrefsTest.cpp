// PlayerPrefs on a real SQLite file in a temporary folder.
// Sections: fixture · typed values · keys · durability across SIGKILL · damaged files · paths · threads.
#include "engine/data/PlayerPrefs.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <thread>

namespace engine {
namespace {

using ::testing::HasSubstr;

// --- fixture -----------------------------------------------------------------------------------------

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // The process id and a random number keep parallel test runs apart, and the counter keeps
        // apart the folders of one process.
        const auto name = fmt::format("minibox-prefs-{}-{}-{}", getpid(), counter++, std::random_device{}());
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // A destructor must not throw, so a failed removal goes into ec and is dropped.
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    /// The names in the folder that start with `prefix`.
    std::vector<std::string> NamesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            const auto name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) {
                names.push_back(name);
            }
        }
        // Directory order is unspecified. Sorting puts a name before longer names that begin with
        // it, which lets a caller take the first entry as the main file and not its -wal or -shm.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

// A store file in a temp folder, opened before each test, with the log lines captured.
class PlayerPrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::Open(storePath)); }
    // Leaves a memory store open, so nothing later in this process falls through to the user's real
    // store at the default path.
    void TearDown() override { PlayerPrefs::OpenInMemory(); }

    // Closing first makes later reads come from the file rather than from the connection that
    // wrote them.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(storePath));
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& [level, text] : logLines) {
            if (level == ELogLevel::Error) {
                errors.push_back(text);
            }
        }
        return errors;
    }

    /// A child process writes k0, k1, … with `write`, reporting each index after the write returned, and
    /// is killed with SIGKILL mid-loop; every reported key must then be in the store, which opens cleanly.
    void ExpectReturnedWritesSurviveSigkill(bool (*write)(const std::string& key, int value)) {
        // The kill comes once index 50 is reported, so at least 51 writes have returned by then.
        constexpr int KILL_AFTER = 50;
        // High enough that the child is still writing when the signal arrives; reaching it would
        // end the child with exit code 0 and fail the check of its status.
        constexpr int NEVER_REACHED = 100'000'000;
        PlayerPrefs::Close(); // the child must not inherit an open connection
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            if (!PlayerPrefs::Open(storePath)) {
                // _exit skips destructors and exit handlers, so the child does not delete the temp
                // folder it shares with the parent. The codes 2, 3 and 4 tell which step failed.
                _exit(2);
            }
            for (int i = 0; i < NEVER_REACHED; ++i) {
                // The value depends on the index, for example 69 for k2, so a value stored under
                // the wrong key is noticed as well as a missing one.
                if (!write(fmt::format("k{}", i), i * 31 + 7)) {
                    _exit(3);
                }
                // The leading :: is needed because the parameter named write hides the system
                // call. An int is far below PIPE_BUF, so a report goes into the pipe whole or not
                // at all.
                if (::write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
                    _exit(4);
                }
            }
            _exit(0);
        }
        // The parent has to give up its own write end: while it stays open, read never sees the
        // end of the pipe and the loop below would hang after the child dies.
        close(fds[1]);
        int lastReturned = -1;
        bool killed = false;
        for (int i = 0; read(fds[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i);) {
            lastReturned = i;
            if (!killed && i >= KILL_AFTER) {
                kill(child, SIGKILL);
                killed = true; // keep reading: the pipe still holds indices reported before the kill
            }
        }
        close(fds[0]);
        // Reached when the pipe closed early, for instance because a write in the child failed.
        // The child stays a zombie until waitpid, so its process id can't have been reused and its
        // exit code is kept.
        if (!killed) {
            kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        // Without this a run with few or no reports would pass the check below with nothing to
        // look for.
        ASSERT_GE(lastReturned, KILL_AFTER);

        ASSERT_TRUE(PlayerPrefs::Open(storePath));
        EXPECT_THAT(Errors(), ::testing::IsEmpty());
        EXPECT_THAT(folder.NamesStartingWith("prefs.sqlite3.corrupt"), ::testing::IsEmpty());
        int missing = 0;
        // -1 is never a stored value, since the smallest is 7, so a lost key counts as missing.
        // Misses are summed into one expectation to keep a bad run from printing a line for each
        // key.
        for (int i = 0; i <= lastReturned; ++i) {
            if (PlayerPrefs::GetInt(fmt::format("k{}", i), -1) != i * 31 + 7) {
                ++missing;
            }
        }
        EXPECT_EQ(missing, 0) << "of " << lastReturned + 1 << " returned writes";
    }

    // The declaration order matters: storePath is built from folder, and sink writes into
    // logLines. Members go in reverse, so the sink is destroyed before the lines it appends to.
    TempFolder folder;
    std::filesystem::path storePath = folder.Path() / "prefs.sqlite3";
    std::vector<std::pair<ELogLevel, std::string>> logLines;
    ScopedLogSink sink{
        [this](ELogLevel level, std::string_view text) { logLines.emplace_back(level, text); }};
};

// --- typed values ------------------------------------------------------------------------------------

struct ValueCase {
    const char* name;
    PrefsValue value;
};

// Each name also serves as the key in the store, so names must be unique. The values sit at the
// edges where a conversion to text, to another number type or to a fixed length would lose
// something; the "end" after the mebibyte shows a cut-off tail.
const ValueCase VALUE_CASES[] = {
    {"int zero", 0},
    {"int min", std::numeric_limits<int>::min()},
    {"int max", std::numeric_limits<int>::max()},
    {"int negative", -42},
    {"float tenth", 0.1f},
    {"float negative zero", -0.0f},
    {"float smallest denormal", std::numeric_limits<float>::denorm_min()},
    {"float max", std::numeric_limits<float>::max()},
    {"float lowest", std::numeric_limits<float>::lowest()},
    {"float infinity", std::numeric_limits<float>::infinity()},
    {"float minus infinity", -std::numeric_limits<float>::infinity()},
    {"float nan", std::numeric_limits<float>::quiet_NaN()},
    {"string empty", std::string()},
    {"string quotes and backslashes", std::string(R"(it's "quoted" \ and ''doubled'')")},
    {"string newlines and tabs", std::string("line 1\nline 2\r\n\tindented\n")},
    {"string chinese", std::string("原生调用成功")},
    {"string emoji", std::string("bottle \xF0\x9F\x8D\xBE flip")},
    {"string json save", std::string(R"({"gems":120,"bottles":[0,3,7],"name":"a \"b\""})")},
    {"string numeric text", std::string("0012")},
    {"string one mebibyte", std::string(1 << 20, 'x') + "end"},
};

// The type held by the variant picks the setter. A failed assertion returns from this helper only,
// so the caller goes on with its next value.
void SetTyped(const std::string& key, const PrefsValue& value) {
    if (const auto* i = std::get_if<int>(&value)) {
        ASSERT_TRUE(PlayerPrefs::SetInt(key, *i));
    } else if (const auto* f = std::get_if<float>(&value)) {
        ASSERT_TRUE(PlayerPrefs::SetFloat(key, *f));
    } else {
        ASSERT_TRUE(PlayerPrefs::SetString(key, std::get<std::string>(value)));
    }
}

void ExpectStored(const std::string& key, const PrefsValue& value) {
    if (const auto* i = std::get_if<int>(&value)) {
        // The default must differ from the expected value, or a missing key would pass: it is 2
        // when 1 is expected and 1 otherwise.
        EXPECT_EQ(PlayerPrefs::GetInt(key, *i == 1 ? 2 : 1), *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        const float got = PlayerPrefs::GetFloat(key, 12345.0f);
        // NaN equals nothing, itself included, and its bits may vary, so only its being NaN is
        // checked.
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(got)) << got;
        } else {
            // Bit equality: -0 must stay -0 and a denormal must not flush to zero.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(*f)) << got;
        }
    } else {
        EXPECT_EQ(PlayerPrefs::GetString(key, "<default>"), std::get<std::string>(value));
    }
}

TEST_F(PlayerPrefsFileTest, TypedValuesRoundTripExactlyThroughTheFile) {
    for (const auto& c : VALUE_CASES) {
        SetTyped(c.name, c.value);
    }
    Reopen();
    for (const auto& c : VALUE_CASES) {
        SCOPED_TRACE(c.name);
        ExpectStored(c.name, c.value);
    }
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

TEST_F(PlayerPrefsFileTest, ReadingAsAnotherTypeReturnsTheDefault) {
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("string", "12");
    PlayerPrefs::SetInt("replaced", 9);
    PlayerPrefs::SetString("replaced", "now a string");

    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.5f), -1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("float", -7), -7);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    // No numeric coercion of text, however number-like.
    EXPECT_EQ(PlayerPrefs::GetInt("string", -7), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.5f), -1.5f);
    // A set replaces the old value and its type.
    EXPECT_EQ(PlayerPrefs::GetInt("replaced", -7), -7);
    EXPECT_EQ(PlayerPrefs::GetString("replaced"), "now a string");
    // Missing keys give the default, and the defaults' defaults are 0, 0 and "".
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_TRUE(PlayerPrefs::HasKey("float"));
}

TEST_F(PlayerPrefsFileTest, ListReportsEveryKeyByNameWithTypeAndText) {
    // Stored as b, a, c and expected as a, b, c, so the order comes from the names and not from
    // the time of writing.
    PlayerPrefs::SetString("b", "two\nlines");
    PlayerPrefs::SetFloat("a", 0.1f);
    PlayerPrefs::SetInt("c", -3);
    const auto entries = PlayerPrefs::List();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].type, EPrefsType::Float);
    EXPECT_EQ(entries[0].value, "0.1");
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(entries[1].type, EPrefsType::String);
    EXPECT_EQ(entries[1].value, "two\nlines");
    EXPECT_EQ(entries[2].key, "c");
    EXPECT_EQ(PrefsTypeName(entries[2].type), "int");
    EXPECT_EQ(entries[2].value, "-3");
}

// --- keys --------------------------------------------------------------------------------------------

TEST_F(PlayerPrefsFileTest, KeysAreExactTextEvenWithSqlMetacharacters) {
    // Every key must be its own entry; a key built into SQL text would break the table or merge keys.
    const std::string keys[] = {
        "'; DROP TABLE prefs; --",
        "Robert'); DELETE FROM prefs WHERE ('1'='1",
        "Level",
        "level",
        "Level ",
        "%",
        "_",
        "a\"b",
        "",
        "GameProgress1",
        "名字",
    };
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        // The value carries the index, so two keys folded into one, such as Level and level, would
        // show the wrong number. It also holds a quote, which tests values the way the keys are
        // tested.
        ASSERT_TRUE(PlayerPrefs::SetString(keys[i], fmt::format("value {} ' OR 1=1 --", i)));
    }
    Reopen();
    ASSERT_EQ(PlayerPrefs::List().size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(PlayerPrefs::GetString(keys[i]), fmt::format("value {} ' OR 1=1 --", i)) << keys[i];
    }
    PlayerPrefs::DeleteKey("'; DROP TABLE prefs; --");
    EXPECT_FALSE(PlayerPrefs::HasKey("'; DROP TABLE prefs; --"));
    EXPECT_EQ(PlayerPrefs::List().size(), std::size(keys) - 1);
}

TEST_F(PlayerPrefsFileTest, DeleteKeyAndDeleteAllRemoveForGood) {
    EXPECT_FALSE(PlayerPrefs::HasKey("coinBalance"));
    PlayerPrefs::SetInt("coinBalance", 40);
    PlayerPrefs::SetString("GameProgress1", "<xml/>");
    PlayerPrefs::SetFloat("ppKick", 1.25f);
    EXPECT_TRUE(PlayerPrefs::HasKey("coinBalance"));

    PlayerPrefs::DeleteKey("coinBalance");
    PlayerPrefs::DeleteKey("never stored"); // a missing key is fine
    EXPECT_FALSE(PlayerPrefs::HasKey("coinBalance"));
    EXPECT_EQ(PlayerPrefs::GetInt("coinBalance", -1), -1);
    EXPECT_TRUE(PlayerPrefs::HasKey("ppKick"));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    // Checked again from the file, since an empty list in the open store would not show that the
    // removal was written.
    Reopen();
    EXPECT_THAT(PlayerPrefs::List(), ::testing::IsEmpty());
    EXPECT_FALSE(PlayerPrefs::HasKey("GameProgress1"));
}

// A batch is one transaction: a change the store refuses (here a trigger rejects one key) leaves every
// other change of the batch unmade; a batch that goes through is durable as a whole.
TEST_F(PlayerPrefsFileTest, ApplyMakesABatchOfChangesAllOrNothing) {
    PlayerPrefs::SetString("GameProgressClassic", "<saved/>");
    PlayerPrefs::SetInt("coinBalance", 40);
    {
        // A second connection to the same file adds the trigger while the store has it open, and
        // closes before the store writes again.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(storePath.c_str(), &raw), SQLITE_OK);
        // In SQLite, RAISE(ABORT) undoes only the statement that failed and leaves the transaction
        // open, so the changes before it vanish only if the transaction is rolled back.
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    // nullopt stands for deleting the key. The refused key comes last, so, taken in order, a new
    // value and a deletion are already made when it fails and have to be undone.
    const std::vector<PrefsChange> refused = {
        {"coinBalance", PrefsValue(50)}, {"GameProgressClassic", std::nullopt}, {"refused", PrefsValue(1)}};
    EXPECT_FALSE(PlayerPrefs::Apply(refused));
    EXPECT_EQ(PlayerPrefs::GetInt("coinBalance"), 40);
    EXPECT_EQ(PlayerPrefs::GetString("GameProgressClassic"), "<saved/>");
    EXPECT_THAT(Errors(), ::testing::Contains(HasSubstr("refused")));

    EXPECT_TRUE(PlayerPrefs::Apply({{"coinBalance", PrefsValue(50)},
                                    {"BestScore_Classic", PrefsValue(3010)},
                                    {"GameProgressClassic", std::nullopt}}));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coinBalance"), 50);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScore_Classic"), 3010);
    EXPECT_FALSE(PlayerPrefs::HasKey("GameProgressClassic"));
}

// --- durability across SIGKILL -----------------------------------------------------------------------

// A child process stores k0, k1, … and reports each index after its write returned; it is killed with
// SIGKILL mid-loop. Every reported key must be in the store, and the store must open cleanly: for plain
// sets (synced) and for batches that only need to survive the process (not synced).
TEST_F(PlayerPrefsFileTest, EveryWriteThatReturnedSurvivesSigkill) {
    struct Case {
        const char* name;
        bool (*write)(const std::string& key, int value);
    };
    const Case cases[] = {
        {"SetInt", [](const std::string& key, int value) { return PlayerPrefs::SetInt(key, value); }},
        {"Apply, ProcessCrash",
         [](const std::string& key, int value) {
             return PlayerPrefs::Apply({{key, PrefsValue(value)}}, EDurability::ProcessCrash);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Open(storePath);
        // Both cases use the same key names and values, so without this the second would find the
        // first one's entries and pass whatever it wrote itself.
        PlayerPrefs::DeleteAll();
        ExpectReturnedWritesSurviveSigkill(c.write);
    }
}

// --- damaged files -----------------------------------------------------------------------------------

// The bytes of a real store with `keys` keys, checkpointed into the main file.
std::string ValidStoreBytes(const std::filesystem::path& scratch, int keys) {
    PrefsStore store;
    EXPECT_TRUE(store.Open(scratch));
    for (int i = 0; i < keys; ++i) {
        // A thousand bytes for each value make 12 keys spread over several 4096-byte pages, which
        // the cases that damage the body rely on.
        store.Set(fmt::format("key{}", i), std::string(1000, static_cast<char>('a' + i % 26)));
    }
    store.Close(); // the last connection checkpoints the WAL and removes it
    return ReadBytes(scratch);
}

std::string RandomBytes(std::size_t size) {
    std::mt19937 random(20240611);
    std::string bytes(size, '\0');
    for (auto& b : bytes) {
        b = static_cast<char>(random() & 0xff);
    }
    return bytes;
}

// make returns the full contents of the file to be opened; scratch is a path it may use to build a
// real database first. movedAside says whether opening must treat the contents as damage: a
// zero-length file is a valid empty database to SQLite, so it stays.
struct DamageCase {
    const char* name;
    std::string (*make)(const std::filesystem::path& scratch);
    bool movedAside;
};

const DamageCase DAMAGE_CASES[] = {
    {"random bytes", [](const std::filesystem::path&) { return RandomBytes(8192); }, true},
    {"text file", [](const std::filesystem::path&) { return std::string("coinBalance=40\n"); }, true},
    {"zeroed header",
     [](const std::filesystem::path& scratch) {
         auto bytes = ValidStoreBytes(scratch, 5);
         // The SQLite file header is 100 bytes long; everything after it stays as it was.
         std::fill_n(bytes.begin(), 100, '\0');
         return bytes;
     },
     true},
    {"header cut short",
     [](const std::filesystem::path& scratch) { return ValidStoreBytes(scratch, 5).substr(0, 40); }, true},
    {"body cut short",
     [](const std::filesystem::path& scratch) {
         // Keeps three whole pages and 100 bytes of a fourth, 12388 bytes, so the header is intact
         // but counts more pages than are there.
         return ValidStoreBytes(scratch, 12).substr(0, 3 * 4096 + 100);
     },
     true},
    {"a data page overwritten",
     [](const std::filesystem::path& scratch) {
         auto bytes = ValidStoreBytes(scratch, 12);
         const auto garbage = RandomBytes(4096);
         // Overwrites bytes 8192 to 12287, the third page. The first two pages keep their bytes,
         // so looking at the header alone would not find this.
         std::copy(garbage.begin(), garbage.end(), bytes.begin() + 2 * 4096);
         return bytes;
     },
     true},
    {"a schema format number no SQLite writes",
     [](const std::filesystem::path& scratch) {
         auto bytes = ValidStoreBytes(scratch, 5);
         const char format[] = {'\x7f', 'i', 't', 'e'}; // big-endian at offset 44; SQLite knows 1 to 4
         std::copy(std::begin(format), std::end(format), bytes.begin() + 44);
         return bytes;
     },
     true},
    {"a write version no SQLite writes",
     [](const std::filesystem::path& scratch) {
         auto bytes = ValidStoreBytes(scratch, 5);
         bytes[18] = '\x05'; // SQLite writes 1 or 2; a higher number opens the file read-only
         return bytes;
     },
     true},
    {"a key changed in place, out of key order",
     [](const std::filesystem::path& scratch) {
         auto bytes = ValidStoreBytes(scratch, 5);
         const auto at = bytes.find("key1"); // between key0 and key2; a lookup of key9 would miss it
         // The new key is as long as the old one, so no offset or length in the file changes and
         // only the order is wrong. With five keys there is no key10 that the search could hit.
         bytes.replace(at, 4, "key9");
         return bytes;
     },
     true},
    {"a database of another program",
     [](const std::filesystem::path& scratch) {
         sqlite3* db = nullptr;
         // A healthy SQLite file with a table of the expected name but other columns, so only a
         // look at the table's shape can tell it apart.
         sqlite3_open(scratch.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', x'00')",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
         return ReadBytes(scratch);
     },
     true},
    {"empty file", [](const std::filesystem::path&) { return std::string(); }, false},
};

class PlayerPrefsDamagedFileTest : public PlayerPrefsFileTest {
protected:
    // Replaces the base set-up, so no store is open until a test opens one on its own path.
    void SetUp() override { PlayerPrefs::Close(); }
};

TEST_F(PlayerPrefsDamagedFileTest, ABadFileIsMovedAsideWithItsBytesAndAFreshStoreStarts) {
    for (const auto& c : DAMAGE_CASES) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps the moved files of one out of the listing of the next.
        TempFolder caseFolder;
        const auto path = caseFolder.Path() / "prefs.sqlite3";
        const std::string bytes = c.make(caseFolder.Path() / "scratch.sqlite3");
        WriteBytes(path, bytes);
        // The file beside the store matters as well: left behind, an old log would lie next to a
        // fresh database that it doesn't belong to.
        WriteBytes(caseFolder.Path() / "prefs.sqlite3-wal", "not a WAL either");
        logLines.clear();

        EXPECT_TRUE(PlayerPrefs::Open(path));
        const auto moved = caseFolder.NamesStartingWith("prefs.sqlite3.corrupt-");
        if (c.movedAside) {
            // The file and its WAL moved together, byte for byte (SQLite may have added a -shm index).
            ASSERT_FALSE(moved.empty());
            const auto movedFile = caseFolder.Path() / moved[0]; // sorts before its -wal and -shm
            EXPECT_THAT(moved, ::testing::IsSubsetOf({movedFile.filename().string(),
                                                      movedFile.filename().string() + "-wal",
                                                      movedFile.filename().string() + "-shm"}));
            EXPECT_EQ(ReadBytes(movedFile), bytes);
            EXPECT_EQ(ReadBytes(movedFile.string() + "-wal"), "not a WAL either");
            // One error line has to name both the original path and the new one, so the log tells
            // where the old data went.
            ASSERT_EQ(Errors().size(), 1u);
            EXPECT_THAT(Errors()[0], HasSubstr(path.string()));
            EXPECT_THAT(Errors()[0], HasSubstr(movedFile.string()));
        } else {
            EXPECT_THAT(moved, ::testing::IsEmpty());
            EXPECT_THAT(Errors(), ::testing::IsEmpty());
        }
        // The store at the original path works and keeps what it is given.
        EXPECT_EQ(PlayerPrefs::GetInt("key0", -1), -1);
        EXPECT_TRUE(PlayerPrefs::SetInt("coinBalance", 40));
        PlayerPrefs::Close();
        // The second open must be silent: the fresh file is a valid store and is not moved aside
        // in turn.
        logLines.clear();
        EXPECT_TRUE(PlayerPrefs::Open(path));
        EXPECT_EQ(PlayerPrefs::GetInt("coinBalance"), 40);
        EXPECT_THAT(Errors(), ::testing::IsEmpty());
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsDamagedFileTest, AnUnusablePathIsReportedLeftAloneAndTheGameGoesOnInMemory) {
    // A folder where the file should be: not damage, so nothing may be moved.
    const auto path = folder.Path() / "taken";
    std::filesystem::create_directories(path / "inside");

    EXPECT_FALSE(PlayerPrefs::Open(path));
    ASSERT_FALSE(Errors().empty());
    EXPECT_THAT(Errors()[0], HasSubstr(path.string()));
    EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
    EXPECT_THAT(folder.NamesStartingWith("taken.corrupt"), ::testing::IsEmpty());
    EXPECT_TRUE(PlayerPrefs::CurrentPath().empty());
    EXPECT_TRUE(PlayerPrefs::SetInt("Level", 3));
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
}

// --- paths -------------------------------------------------------------------------------------------

// Sets or unsets an environment variable for the scope, restoring the old value.
class ScopedEnv {
public:
    // The old value is copied because a later setenv can invalidate the pointer from getenv. The
    // name is kept only as a pointer, so it must outlive the object, as a literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    // An empty optional means the variable was not set, which differs from being set to an empty
    // string.
    std::optional<std::string> old_;
};

TEST_F(PlayerPrefsFileTest, DefaultPathFollowsXdgDataHomeThenHome) {
    const auto xdg = folder.Path() / "xdg";
    const auto home = folder.Path() / "home";
    const struct {
        const char* name;
        const char* xdgValue;
        std::filesystem::path expected;
    } cases[] = {
        {"absolute XDG_DATA_HOME", xdg.c_str(), xdg / "minibox" / "prefs.sqlite3"},
        {"relative XDG_DATA_HOME is ignored", "relative/data", home / ".local/share/minibox/prefs.sqlite3"},
        {"no XDG_DATA_HOME", nullptr, home / ".local/share/minibox/prefs.sqlite3"},
    };
    // HOME stays for the whole test, while XDG_DATA_HOME is set and restored in each round.
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);
        EXPECT_EQ(PlayerPrefs::DefaultPath(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected.parent_path()));
    }
}

TEST_F(PlayerPrefsFileTest, UsedBeforeOpenItOpensTheDefaultPath) {
    // Points the default path into the temp folder, so the write below does not reach the user's
    // own store.
    ScopedEnv xdgEnv("XDG_DATA_HOME", folder.Path().c_str());
    PlayerPrefs::Close();
    EXPECT_TRUE(PlayerPrefs::SetInt("MaxScore", 77));
    EXPECT_EQ(PlayerPrefs::CurrentPath(), folder.Path() / "minibox" / "prefs.sqlite3");
    PlayerPrefs::Close();
    // A read on a closed store opens it too, and finds the value the earlier write left in the
    // file.
    EXPECT_EQ(PlayerPrefs::GetInt("MaxScore"), 77);
}

// --- threads -----------------------------------------------------------------------------------------

TEST(PlayerPrefsThreads, CallsFromSeveralThreadsNeverMixTheirValues) {
    PlayerPrefs::OpenInMemory();
    constexpr int THREADS = 4;
    constexpr int ROUNDS = 300;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        // t is captured by value because the loop changes it while the threads run; wrong is
        // shared, hence atomic.
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < ROUNDS; ++i) {
                // Each thread has one key of its own, so whatever it reads back must be the text
                // it just wrote; anything else means calls from different threads got mixed.
                const std::string key = fmt::format("t{}", t);
                const std::string text = fmt::format("t{} round {}", t, i);
                PlayerPrefs::SetString(key, text);
                if (PlayerPrefs::GetString(key) != text || !PlayerPrefs::HasKey(key)) {
                    ++wrong;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    // Out of 1200 sets four keys remain, as each set replaces the thread's earlier text.
    EXPECT_EQ(PlayerPrefs::List().size(), static_cast<std::size_t>(THREADS));
}

} // namespace
} // namespace engine
