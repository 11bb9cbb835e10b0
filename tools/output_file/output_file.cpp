#include "output_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "posix_file.h"

namespace tools {

namespace {

[[noreturn]] void Fail(std::string_view what, const std::string& path, int error) {
    throw OutputFileError("cannot " + std::string(what) + " '" + path + "': " + std::strerror(error));
}

// Whether `path` is a regular file holding exactly `content`; anything unreadable is "no".
bool HoldsAlready(const std::string& path, std::string_view content) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) != content.size())
        return false;
    char buffer[64 * 1024];
    while (!content.empty()) {
        const ssize_t count = ReadFully(file.Get(), buffer, std::min(sizeof buffer, content.size()));
        if (count <= 0 || std::memcmp(buffer, content.data(), static_cast<std::size_t>(count)) != 0) return false;
        content.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Removes the temporary file unless the rename has taken it.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    const std::string& Path() const noexcept { return path_; }
    void Renamed() noexcept { path_.clear(); }

private:
    std::string path_;
};

}  // namespace

WriteResult ReplaceIfChanged(const std::string& path, std::string_view content) {
    if (HoldsAlready(path, content)) return WriteResult::Unchanged;
    // One writer per output in a build, so a fixed name serves; a stale one from a killed run
    // is simply written over.
    FileDescriptor file(::open((path + ".tmp").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.Get() < 0) Fail("write", path, errno);
    TemporaryFile temporary(path + ".tmp");
    if (!WriteAll(file.Get(), content) || !file.Close()) Fail("write", path, errno);
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) Fail("replace", path, errno);
    temporary.Renamed();
    return WriteResult::Written;
}

}  // namespace tools
