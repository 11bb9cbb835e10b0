// Whole-file input and output for the form tools; "-" names standard input or standard output.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "output_file.h"

namespace form_input {

// A file that cannot be read or written; the message names the file and the reason.
class FileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view StandardStreamName = "-";

bool IsStandardStream(std::string_view path) noexcept;

// How messages name the file: "<stdin>" for standard input, else the path as given.
std::string DisplayName(const std::string& path);

// The most a description may hold: far beyond any real form (the largest known are a few MiB),
// and little enough that a wrong file or a device is refused before it fills the memory.
inline constexpr std::size_t LargestDescription = std::size_t{64} << 20;

// The whole content of a file, or of standard input for "-". A regular file is mapped rather
// than copied; a pipe, terminal or device is read into memory. Anything larger than
// LargestDescription raises FileError, a regular file before any of it is read, anything else
// once that much has been read.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::string_view Bytes() const noexcept { return bytes_; }

private:
    std::string read_;       // what was read, when not mapped
    void* mapping_ = nullptr;
    std::size_t mapped_size_ = 0;
    std::string_view bytes_;
};

// Whether standard output is a terminal (where a binary stream would only garble the screen).
bool StandardOutputIsTerminal() noexcept;

using tools::WriteResult;

// An output file as every build tool writes it (output_file.h); "-" is standard output.
WriteResult ReplaceIfChanged(const std::string& path, std::string_view content);

}  // namespace form_input
