/*
 * Reads a whole description and writes tool output, with "-" naming standard input or standard
 * output. InputFile maps a non-empty regular file; otherwise it falls back to ReadAll, which grows
 * a buffer to at most LargestDescription plus one byte. Either way, Bytes views memory held by the
 * InputFile and lasts only as long as it does. Failures become FileError messages that name the
 * file and give strerror's text.
 */
#include "form_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "posix_file.h"

namespace form_input {
namespace {

// For example: "cannot read 'a.dfm': No such file or directory", built from the errno passed in.
[[noreturn]] void Fail(std::string_view what, const std::string& path, int error) {
    throw FileError("cannot " + std::string(what) + " '" + path + "': " + std::strerror(error));
}

using tools::FileDescriptor;
using tools::ReadFully;
using tools::WriteAll;

[[noreturn]] void FailTooLarge(const std::string& path) {
    throw FileError("cannot read '" + path + "': it holds more than the " +
                    std::to_string(LargestDescription >> 20) + " MiB a form description may have");
}

// Reads everything the descriptor has, up to LargestDescription; false, with errno set, when it
// cannot. A regular file's size sizes the buffer once, so a large file is not copied as the
// buffer grows.
bool ReadAll(int descriptor, std::string& content, const std::string& path) {
    struct stat status {};
    std::size_t expected = 0;
    // For a pipe, a terminal or a failed fstat, expected stays 0, so the buffer starts at 64 KiB
    // and grows as it fills.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) expected = static_cast<std::size_t>(status.st_size);
    if (expected > LargestDescription) FailTooLarge(path);
    // One byte more shows where the file ends, and one beyond the limit that it is too large.
    content.resize(std::max<std::size_t>(expected + 1, 65536));
    std::size_t filled = 0;
    for (;;) {
        // ReadFully is asked for the whole rest of the buffer, and the loop takes any fill short
        // of the buffer as the end of input.
        const ssize_t count = ReadFully(descriptor, content.data() + filled, content.size() - filled);
        if (count < 0) return false;
        filled += static_cast<std::size_t>(count);
        // A regular file of exactly 64 MiB gets a buffer of LargestDescription + 1 bytes, stops
        // one byte short of it, and is accepted; one byte more fails here.
        if (filled > LargestDescription) FailTooLarge(path);
        if (filled < content.size()) break;
        // Doubling goes 64 KiB, 128 KiB, 256 KiB and so on up to LargestDescription + 1, so the
        // last read can show at most one byte too many.
        content.resize(std::min(content.size() * 2, LargestDescription + 1));
    }
    // Cuts off the unused tail, so the string's size is the length of the content.
    content.resize(filled);
    return true;
}

}  // namespace

bool IsStandardStream(std::string_view path) noexcept { return path == StandardStreamName; }

std::string DisplayName(const std::string& path) { return IsStandardStream(path) ? "<stdin>" : path; }

InputFile::InputFile(const std::string& path) {
    if (IsStandardStream(path)) {
        if (!ReadAll(STDIN_FILENO, read_, "<stdin>")) Fail("read", "<stdin>", errno);
        bytes_ = read_;
        return;
    }
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) Fail("read", path, errno);
    struct stat status {};
    // An empty file, a non-regular one or a failed fstat skips mapping, since mmap refuses a zero
    // length; a failed mmap falls back to reading too.
    if (::fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        if (static_cast<std::size_t>(status.st_size) > LargestDescription) FailTooLarge(path);
        const auto size = static_cast<std::size_t>(status.st_size);
        // The mapping stays valid after the descriptor is closed, as POSIX mmap allows, so only
        // mapping_ and mapped_size_ are kept.
        void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Get(), 0);
        if (mapping != MAP_FAILED) {
            mapping_ = mapping;
            mapped_size_ = size;
            bytes_ = {static_cast<const char*>(mapping), size};
            return;
        }
    }
    if (!ReadAll(file.Get(), read_, path)) Fail("read", path, errno);
    bytes_ = read_;
}

InputFile::~InputFile() {
    // Only a mapped file needs releasing; when the file was read, read_ frees itself.
    if (mapping_ != nullptr) ::munmap(mapping_, mapped_size_);
}

bool StandardOutputIsTerminal() noexcept { return ::isatty(STDOUT_FILENO) == 1; }

WriteResult ReplaceIfChanged(const std::string& path, std::string_view content) {
    if (IsStandardStream(path)) {
        // Standard output is written unconditionally and always reported as Written.
        if (!WriteAll(STDOUT_FILENO, content)) Fail("write", "<stdout>", errno);
        return WriteResult::Written;
    }
    try {
        return tools::ReplaceIfChanged(path, content);
    } catch (const tools::OutputFileError& error) {
        throw FileError(error.what());
    }
}

}  // namespace form_input
