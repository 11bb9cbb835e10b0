// Reads inputs whole and replaces outputs only when their content changes.
#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace rescomp {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void FailOn(std::string_view action, const std::filesystem::path& path) {
    throw std::runtime_error("cannot " + std::string(action) + " '" + path.string() +
                             "': " + std::strerror(errno));
}

bool HasContent(const std::filesystem::path& path, std::string_view content) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) != content.size())
        return false;
    const std::vector<std::uint8_t> existing = ReadWholeFile(path);
    return std::equal(existing.begin(), existing.end(), content.begin(), content.end(),
                      [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) FailOn("read", path);
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[64 * 1024];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.insert(bytes.end(), buffer, buffer + count);
    if (std::ferror(file.get())) FailOn("read", path);
    return bytes;
}

WriteResult ReplaceIfChanged(const std::filesystem::path& path, std::string_view content) {
    if (HasContent(path, content)) return WriteResult::Unchanged;

    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        FileHandle file(std::fopen(temporary.c_str(), "wb"));
        if (!file) FailOn("write", temporary);
        const bool written = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size();
        if (!written || std::fclose(file.release()) != 0) {
            const int reason = errno;
            std::remove(temporary.c_str());
            errno = reason;
            FailOn("write", temporary);
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(temporary.c_str());
        errno = reason;
        FailOn("replace", path);
    }
    return WriteResult::Written;
}

}  // namespace rescomp
