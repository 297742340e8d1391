// Fuzz target for the preferences store file: whatever bytes lie at the store's path (a store written by
// an older or a broken build, a truncated copy, another program's file), Open either uses it or moves it
// aside and starts afresh, and then every key List reports reads back with Get as the same text, and a
// value set afterwards is read back. A file that was moved aside is kept byte for byte. Never a crash.
// The input is the file's bytes; seeds are real store files (tests/fuzz/seeds/PrefsStoreFuzz).
#include "engine/core/Log.h"
#include "engine/data/PrefsStore.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "PrefsStoreFuzz: %s\n", what);
    std::abort();
}

/// A folder of this process's own for the store and what is moved aside (in memory where /dev/shm is).
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path shm = "/dev/shm";
        const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        auto path = base / ("minibox-prefs-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The one file in the folder whose name marks it as moved aside, or an empty path.
std::filesystem::path MovedAside() {
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos && name.find("-journal") == std::string::npos) {
            return entry.path();
        }
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetStderrEnabled(false);
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return true;
    }();
    (void)quiet;
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    const auto path = Folder() / "prefs.sqlite3";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    engine::PrefsStore store;
    if (!store.Open(path)) {
        Fail("a file in a writable folder could not be opened or replaced");
    }
    if (const auto aside = MovedAside(); !aside.empty() && ReadAll(aside) != bytes) {
        Fail("the file moved aside differs from the file given");
    }
    for (const auto& entry : store.List()) {
        const auto value = store.Get(entry.key);
        if (!value || engine::PrefsValueText(*value) != entry.value ||
            static_cast<engine::EPrefsType>(value->index()) != entry.type) {
            Fail("a listed key does not read back as listed");
        }
    }
    if (!store.Set("fuzz", engine::PrefsValue(std::in_place_type<int>, 7))) {
        Fail("a store that opened refused a write");
    }
    const auto written = store.Get("fuzz");
    if (!written || std::get<int>(*written) != 7) {
        Fail("a value written does not read back");
    }
    store.Close();
    return 0;
}
