// The steps of a safe replacement, in order: find the file the output names (through its
// links), refuse it if the user may not write it, leave it alone if it holds the content already, write a temporary file of our own
// beside it, give it the output's permission bits, flush it, rename it over the output, and
// flush the folder that holds the new name.
#include "output_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "posix_file.h"

namespace tools {

namespace {

// The kernel's own limit on links followed in one path.
constexpr int MaxLinksFollowed = 40;

[[noreturn]] void Fail(std::string_view what, const std::string& path, std::string_view reason) {
    throw OutputFileError("cannot " + std::string(what) + " '" + path + "': " + std::string(reason));
}

[[noreturn]] void Fail(std::string_view what, const std::string& path, int error) {
    Fail(what, path, std::strerror(error));
}

// Whether the regular file `path` holds exactly `content`; anything unreadable is "no".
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

// The file an existing output names, with every link resolved.
std::string ExistingTarget(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) Fail("write", path, errno);
    return resolved.get();
}

// The file a missing output is to become: itself, or what its dangling link points at, which
// is created as the shell's `>` would create it. A relative link is read from its own folder.
std::string MissingTarget(const std::string& path) {
    std::string current = path;
    for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), link, sizeof link);
        if (length < 0) Fail("write", path, errno);
        if (static_cast<std::size_t>(length) == sizeof link) Fail("write", path, ENAMETOOLONG);
        const std::string_view target(link, static_cast<std::size_t>(length));
        current = target.starts_with('/') ? std::string(target)
                                          : current.substr(0, current.rfind('/') + 1) + std::string(target);
    }
    Fail("write", path, ELOOP);
}

// umask() cannot be read without setting it, which would race with another thread's new
// files; the kernel reports it in /proc.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Umask:")) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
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

// Gives the old file's owner and group where we may (root may; anyone may give a group of
// their own); where we may not, the new file is ours, as any file we create. Returns the
// permission bits the new file may have: the old group's bits were given to that group, and
// are not handed to ours.
mode_t GiveOldOwnership(int descriptor, const struct stat& old, mode_t mode) noexcept {
    if (::fchown(descriptor, old.st_uid, old.st_gid) == 0 ||
        ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) == 0)
        return mode;
    return mode & ~static_cast<mode_t>(S_IRWXG);
}

// The shell's `>` opens the file itself, which the kernel refuses to a user who may not
// write it (its mode, its owner, a read-only mount); a replacement would not be refused, so
// the same question is asked first, with the effective ids that open() would use.
void RefuseUnwritable(const std::string& path, const std::string& target) {
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) Fail("write", path, errno);
}

// The rename is an entry of the folder: flushed too, so that a completed write survives a
// power loss. A folder that cannot be opened for it is no reason to report a write that has
// happened as failed; one that fails to flush is.
void FlushFolderOf(const std::string& path, const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0) return;
    if (::fsync(directory.Get()) != 0 && errno != EINVAL) Fail("write", path, errno);
}

// A terminal, a pipe or a device cannot be replaced (and renaming over /dev/null would be a
// disaster); it takes the bytes as they come.
void WriteInPlace(const std::string& path, std::string_view content) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0 || !WriteAll(file.Get(), content) || !file.Close()) Fail("write", path, errno);
}

}  // namespace

WriteResult ReplaceIfChanged(const std::string& path, std::string_view content) {
    if (path.empty()) Fail("write", path, ENOENT);
    struct stat status {};
    const bool exists = ::stat(path.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) Fail("write", path, errno);
    if (exists && S_ISDIR(status.st_mode)) Fail("write", path, EISDIR);
    if (exists && (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode))) {
        WriteInPlace(path, content);
        return WriteResult::Written;
    }
    if (exists && !S_ISREG(status.st_mode)) Fail("write", path, "not a regular file");

    const std::string target = exists ? ExistingTarget(path) : MissingTarget(path);
    if (exists) RefuseUnwritable(path, target);
    if (exists && HoldsAlready(target, content)) return WriteResult::Unchanged;
    // The special bits stay with the old file: they were given to its content, not to ours.
    mode_t mode = exists ? status.st_mode & 0777 : 0666 & ~CurrentUmask();

    // A name no one else holds (mkostemp opens it O_CREAT|O_EXCL, mode 0600, and tries
    // another name when one is taken), so that a file or a link already there is never
    // written through, and two runs at once each write their own.
    std::string temporary_name = target + ".XXXXXX";
    FileDescriptor file(::mkostemp(temporary_name.data(), O_CLOEXEC));
    if (file.Get() < 0) Fail("write", path, errno);
    TemporaryFile temporary(std::move(temporary_name));
    if (!WriteAll(file.Get(), content)) Fail("write", path, errno);
    if (exists) mode = GiveOldOwnership(file.Get(), status, mode);
    // Flushed before the rename, so that a crash cannot leave the new name on lost data.
    if (::fchmod(file.Get(), mode) != 0 || ::fsync(file.Get()) != 0 || !file.Close()) Fail("write", path, errno);
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) Fail("replace", path, errno);
    temporary.Renamed();
    FlushFolderOf(path, target);
    return WriteResult::Written;
}

}  // namespace tools
