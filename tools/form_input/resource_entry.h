// A binary form as the designer saves it to disk: one entry of a 16-bit resource file,
//   FF 0A 00               its type, RCDATA, as an ordinal
//   NAME 00 or FF nn nn    its name: the form's class in upper case, or an ordinal
//   30 10                  memory flags
//   SIZE                   4 bytes, little-endian
// and then exactly SIZE bytes of the stream. The bare stream ("TPF0"...) is what the program's
// build puts into its resource table; formconv reads both and writes either.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/form_stream.h"

namespace form_input {

// Whether `content` is a binary form: a bare stream, or a resource entry, whose first byte FF
// starts no text (but for UTF-16's byte order mark FF FE, which stays text).
bool IsBinaryForm(std::string_view content) noexcept;

// Where the stream lies in a binary form's file. For a resource entry the header is read and
// checked at once: one that is cut short, damaged, or that gives the stream more bytes than
// the file holds raises EReadError "FILE: offset N: ...", N the file's offset.
class BinaryFormFile {
public:
    BinaryFormFile(std::string_view content, std::string_view file);
    BinaryFormFile(const BinaryFormFile&) = delete;  // Place() views a member
    BinaryFormFile& operator=(const BinaryFormFile&) = delete;

    // What the stream's reader reads (the file up to the entry's end) and where in it.
    std::span<const std::uint8_t> Bytes() const noexcept { return bytes_; }
    vcl::TStreamPlace Place() const noexcept { return {start_, end_of_data_}; }

    // Once the stream is read: raises when bytes follow the resource entry.
    void CheckNothingFollows() const;

private:
    std::string_view content_;
    std::string_view file_;
    std::span<const std::uint8_t> bytes_;
    std::size_t start_ = 0;
    std::string end_of_data_;
};

// Whether a root's class can name its resource entry: the name is ASCII.
bool CanNameResourceEntry(std::string_view class_name) noexcept;

// The resource entry of `stream`, named after `class_name` (asserted to be able to) in upper case.
std::vector<std::uint8_t> ResourceEntry(std::string_view class_name, std::vector<std::uint8_t> stream);

}  // namespace form_input
