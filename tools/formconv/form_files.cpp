/*
 * Reads whole files and replaces files through POSIX calls, turning each failure into a FileError
 * that names the path and the system's reason. FileDescriptor closes a descriptor on every way out
 * of a function. ReplaceIfChanged first reads the current content with TryReadWholeFile and writes
 * only when it differs, through a temporary file renamed over the target.
 */
#include "form_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace formconv {
namespace {

[[noreturn]] void Fail(std::string_view what, const std::string& path, int error) {
    throw FileError("formconv: cannot " + std::string(what) + " '" + path + "': " + std::strerror(error));
}

// Owns a POSIX descriptor; closing it is part of the write and is checked by Close().
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    int Get() const noexcept { return descriptor_; }
    // The descriptor is set to -1 first so the destructor does not close it a second time; the
    // result reports whether close itself succeeded.
    bool Close() noexcept {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        // A write may take only part of the content, so the loop goes on with the rest; an
        // interrupted call is retried, and a write of 0 bytes counts as failure.
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads the whole file; nullopt, with the reason in `error`, when it cannot.
std::optional<std::string> TryReadWholeFile(const std::string& path, int& error) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // errno is taken before anything else can change it; it only matters when open failed.
    error = errno;
    if (file.Get() < 0) return std::nullopt;
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = errno;
            return std::nullopt;
        }
        if (count == 0) return content;
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
    int error = 0;
    std::optional<std::string> content = TryReadWholeFile(path, error);
    if (!content) Fail("read", path, error);
    return std::move(*content);
}

WriteResult ReplaceIfChanged(const std::string& path, std::string_view content) {
    int ignored = 0;
    // A file that cannot be read counts as different, so it is written.
    if (const std::optional<std::string> existing = TryReadWholeFile(path, ignored); existing && *existing == content)
        return WriteResult::Unchanged;
    // The process id keeps two runs from sharing a temporary name, and O_EXCL refuses to open a
    // file of that name that already exists.
    const std::string temporary = path + ".formconv-" + std::to_string(::getpid());
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.Get() < 0) Fail("write", path, errno);
    if (!WriteAll(file.Get(), content) || !file.Close()) {
        // errno is saved before unlink, which may change it.
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("write", temporary, error);
    }
    // The rename puts the whole new content in place at once, so readers of `path` see the old
    // file or the new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("replace", path, error);
    }
    return WriteResult::Written;
}

}  // namespace formconv
