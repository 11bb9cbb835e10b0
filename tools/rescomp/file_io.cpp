// Reads inputs whole.
#include "file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace rescomp {

namespace {

// Lets the unique_ptr close the stream on every path, including the throws from FailOn after a
// failed read.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Reads errno, so it must be called straight after the failing C call, before anything else can
// change it.
[[noreturn]] void FailOn(std::string_view action, const std::filesystem::path& path) {
    throw std::runtime_error("cannot " + std::string(action) + " '" + path.string() +
                             "': " + std::strerror(errno));
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) FailOn("read", path);
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[64 * 1024];
    std::size_t count;
    // fread returns 0 both at end of file and on an error; the ferror check below tells the two
    // apart, so a read error is not mistaken for a short file.
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.insert(bytes.end(), buffer, buffer + count);
    if (std::ferror(file.get())) FailOn("read", path);
    return bytes;
}

}  // namespace rescomp
