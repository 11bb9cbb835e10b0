// Whole-file input and output for the form tools; "-" names standard input or standard output.
#pragma once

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

// The whole content of a file, or of standard input for "-". A regular file is mapped rather
// than copied; a pipe or terminal is read into memory.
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
