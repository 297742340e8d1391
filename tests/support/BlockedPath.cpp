/*
 * Plants a small regular file in the temporary folder, hands out paths below it that nothing can
 * create, and deletes it at the end of the object's life.
 */
#include "support/BlockedPath.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace testing_support {

namespace {
constexpr const char* CONTENT = "a file, not a folder";
}

BlockedPath::BlockedPath(const std::string& tag)
    : file_(std::filesystem::temp_directory_path() / fmt::format("minibox_blocked_{}_{}", tag, ::getpid())) {
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << CONTENT;
}

BlockedPath::~BlockedPath() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ec;
    std::filesystem::remove(file_, ec);
}

std::filesystem::path BlockedPath::Below(const std::string& relative) const {
    return file_ / relative;
}

bool BlockedPath::Untouched() const {
    // With the error code, a file that has vanished gives false instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec)) {
        return false;
    }
    std::ifstream in(file_, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text == CONTENT;
}

} // namespace testing_support
