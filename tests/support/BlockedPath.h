#pragma once
// BlockedPath: paths that cannot be created by anyone, root included, because they lie below a regular
// file. Tests of "cannot write" and "cannot open" failures use them instead of a folder assumed missing,
// which root (CI) or a store that makes its parent folders could create. The file is made in the temporary
// folder when the object is built and removed when it goes, so a test leaves nothing on disk.
#include <filesystem>
#include <string>

namespace testing_support {

class BlockedPath {
public:
    /// Makes the blocking file, named after tag and the process id.
    explicit BlockedPath(const std::string& tag);
    ~BlockedPath();
    BlockedPath(const BlockedPath&) = delete;
    BlockedPath& operator=(const BlockedPath&) = delete;

    /// `<file>/<relative>`: no folder can be made at <file>, so nothing can ever exist there.
    std::filesystem::path Below(const std::string& relative) const;
    /// The regular file in the way.
    const std::filesystem::path& file() const { return file_; }
    /// True while the file is still the plain file it was made as: nothing was made in its place or under it.
    bool Untouched() const;

private:
    std::filesystem::path file_;
};

} // namespace testing_support
