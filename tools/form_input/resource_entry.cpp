#include "resource_entry.h"

#include <cassert>
#include <string>

#include "vcl/exception.h"
#include "vcl/name_rules.h"

namespace form_input {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view Signature = "TPF0";
constexpr char EntryStart = '\xFF';
constexpr std::string_view RcDataType = "\x0A\x00"sv;
// What a line-end conversion makes of the type: its 0A, a line feed, became CR LF.
constexpr std::string_view ConvertedRcDataType = "\x0D\x0A\x00"sv;
constexpr std::string_view MemoryFlags = "\x30\x10";  // moveable, pure, discardable, as saved

// As the stream's reader says it, so that one format of message serves the whole file.
[[noreturn]] void FailAt(std::string_view file, std::size_t offset, std::string_view message) {
    throw vcl::EReadError(vcl::Format("%s: offset %d: %s", {file, std::to_string(offset), message}));
}

// Reads the header of a resource entry field by field; every fault is located in the file.
class HeaderReader {
public:
    HeaderReader(std::string_view content, std::string_view file) : content_(content), file_(file) {}

    [[noreturn]] void Fail(std::size_t offset, std::string_view message) const { FailAt(file_, offset, message); }

    std::size_t Position() const noexcept { return position_; }

    std::string_view Take(std::size_t count, std::string_view field) {
        if (content_.size() - position_ < count)
            Fail(content_.size(), "the resource header is cut short inside its " + std::string(field));
        const std::string_view taken = content_.substr(position_, count);
        position_ += count;
        return taken;
    }

    std::uint32_t TakeLittleEndian(std::size_t count, std::string_view field) {
        std::uint32_t value = 0;
        const std::string_view bytes = Take(count, field);
        for (std::size_t i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
        return value;
    }

    // The name: bytes up to a 00, or FF and a 16-bit ordinal. Its bytes are not checked, since
    // nothing here depends on them.
    void SkipName() {
        if (Take(1, "name") == std::string_view(&EntryStart, 1)) {
            Take(2, "name");
            return;
        }
        const std::size_t end = content_.find('\0', position_ - 1);
        if (end == std::string_view::npos) Fail(content_.size(), "the resource header is cut short inside its name");
        position_ = end + 1;
    }

private:
    std::string_view content_;
    std::string_view file_;
    std::size_t position_ = 0;
};

}  // namespace

bool CanNameResourceEntry(std::string_view class_name) noexcept {
    for (const char c : class_name)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return !class_name.empty();
}

bool IsBinaryForm(std::string_view content) noexcept {
    return content.starts_with(Signature) || (content.starts_with(EntryStart) && !content.starts_with("\xFF\xFE"));
}

BinaryFormFile::BinaryFormFile(std::string_view content, std::string_view file)
    : content_(content),
      file_(file),
      bytes_(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()) {
    if (!content.starts_with(EntryStart)) return;  // a bare stream, or its reader's error
    HeaderReader header(content, file);
    header.Take(1, "type");
    if (content.substr(1).starts_with(ConvertedRcDataType))
        header.Fail(1, "the header looks converted as text: CR LF in place of LF");
    const std::size_t type_at = header.Position();
    if (const std::uint32_t type = header.TakeLittleEndian(2, "type"); type != 0x0A)
        header.Fail(type_at, "resource type " + std::to_string(type) + ", not RCDATA (10), which holds a form");
    header.SkipName();
    header.Take(MemoryFlags.size(), "memory flags");
    const std::size_t size_at = header.Position();
    const std::uint32_t size = header.TakeLittleEndian(4, "size");
    start_ = header.Position();
    const std::size_t left = content.size() - start_;
    if (size > left)
        header.Fail(size_at, "the resource entry's size of " + std::to_string(size) + " bytes goes past the end of the file (" +
                                 std::to_string(left) + " bytes follow the header)");
    bytes_ = bytes_.first(start_ + size);
    if (size < left)
        end_of_data_ = "the stream goes on past the " + std::to_string(size) + " bytes that the resource header gives it";
}

void BinaryFormFile::CheckNothingFollows() const {
    if (bytes_.size() == content_.size()) return;
    const std::size_t extra = content_.size() - bytes_.size();
    FailAt(file_, bytes_.size(),
           std::to_string(extra) + (extra == 1 ? " byte follows" : " bytes follow") +
               " the resource entry, whose size ends it here");
}

std::vector<std::uint8_t> ResourceEntry(std::string_view class_name, std::vector<std::uint8_t> stream) {
    assert(CanNameResourceEntry(class_name));
    assert(stream.size() <= UINT32_MAX);
    std::string header;
    header += EntryStart;
    header += RcDataType;
    header += vcl::AsciiUpperCase(class_name);
    header += '\0';
    header += MemoryFlags;
    for (std::size_t i = 0; i < 4; ++i) header += static_cast<char>(stream.size() >> (8 * i));
    // In place: the writer's buffer has room to spare, so the stream is moved, not copied.
    stream.insert(stream.begin(), header.begin(), header.end());
    return stream;
}

}  // namespace form_input
