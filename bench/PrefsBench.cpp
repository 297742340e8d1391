// Preference writes on a file store in a temp folder: PlayerPrefs against bare SQLite doing the same
// durable write (prepared INSERT OR REPLACE, WAL, synchronous=FULL, wal_autocheckpoint=64), in the same
// run.
// Target: PlayerPrefs_SetInt median at most 0.3 ms. Wall time is what counts (each commit waits for
// fsync), so every case uses real time.
#include "engine/data/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

// A fresh folder under the system temp folder for one benchmark, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        path_ = std::filesystem::temp_directory_path() / fmt::format("minibox-prefs-bench-{}", getpid());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::filesystem::path File() const { return path_ / "prefs.sqlite3"; }

private:
    std::filesystem::path path_;
};

// The games write a handful of keys over and over; cycle through 16 of them.
const std::array<std::string, 16>& Keys() {
    static const auto keys = [] {
        std::array<std::string, 16> k;
        for (std::size_t i = 0; i < k.size(); ++i) {
            k[i] = fmt::format("BestScore_{}", i);
        }
        return k;
    }();
    return keys;
}

void BM_PlayerPrefs_SetInt(benchmark::State& state) {
    BenchFolder folder;
    if (!engine::PlayerPrefs::Open(folder.File())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::SetInt(Keys()[i % Keys().size()], i);
        ++i;
    }
    engine::PlayerPrefs::OpenInMemory();
}

// A bottle-game save: one JSON text of about 2 KiB under one key.
void BM_PlayerPrefs_SetString2K(benchmark::State& state) {
    BenchFolder folder;
    if (!engine::PlayerPrefs::Open(folder.File())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::string save = R"({"gems":0,"bottles":[)";
    while (save.size() < 2048) {
        save += "17,";
    }
    save += "0]}";
    int i = 0;
    for (auto _ : state) {
        save[8] = static_cast<char>('0' + i++ % 10);
        engine::PlayerPrefs::SetString("GameData_save_v001", save);
    }
    engine::PlayerPrefs::OpenInMemory();
}

void BM_PlayerPrefs_GetInt(benchmark::State& state) {
    BenchFolder folder;
    if (!engine::PlayerPrefs::Open(folder.File())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    for (std::size_t k = 0; k < Keys().size(); ++k) {
        engine::PlayerPrefs::SetInt(Keys()[k], static_cast<int>(k));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt(Keys()[i++ % Keys().size()]));
    }
    engine::PlayerPrefs::OpenInMemory();
}

// The same durable write with nothing of ours around it, with the store's pragmas: the floor
// PlayerPrefs is compared against.
void BM_BareSqlite_InsertOrReplace(benchmark::State& state) {
    BenchFolder folder;
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    const bool ready =
        sqlite3_open(folder.File().c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=64;",
                     nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db,
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                     " WITHOUT ROWID",
                     nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                           &insert, nullptr) == SQLITE_OK;
    if (!ready) {
        state.SkipWithError(sqlite3_errmsg(db));
    } else {
        int i = 0;
        for (auto _ : state) {
            const std::string& key = Keys()[i % Keys().size()];
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(insert, 2, 0);
            sqlite3_bind_int(insert, 3, i);
            if (sqlite3_step(insert) != SQLITE_DONE) {
                state.SkipWithError(sqlite3_errmsg(db));
                break;
            }
            sqlite3_reset(insert);
            ++i;
        }
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

void Durable(benchmark::internal::Benchmark* b) {
    b->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_PlayerPrefs_SetInt)->Apply(Durable);
BENCHMARK(BM_BareSqlite_InsertOrReplace)->Apply(Durable);
BENCHMARK(BM_PlayerPrefs_SetString2K)->Apply(Durable);
BENCHMARK(BM_PlayerPrefs_GetInt)->Apply(Durable);
