#include "vcl/code_page.h"

#include <cerrno>
#include <iconv.h>

#include "unicode_text.h"
#include "vcl/exception.h"

namespace vcl {

namespace {

iconv_t AsConverter(void* converter) noexcept { return static_cast<iconv_t>(converter); }

const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

}  // namespace

TCodePage::TCodePage(std::string name) : name_(std::move(name)), converter_(iconv_open("UTF-8", name_.c_str())) {
    if (AsConverter(converter_) == NoConverter)
        throw EEncodingError(Format("unknown encoding '%s' (iconv -l lists the names iconv knows)", {name_}));
}

TCodePage::~TCodePage() { iconv_close(AsConverter(converter_)); }

TCodePage::Decoded TCodePage::ToUtf8(std::string_view bytes) {
    const iconv_t converter = AsConverter(converter_);
    iconv(converter, nullptr, nullptr, nullptr, nullptr);  // back to the initial shift state
    Decoded decoded;
    std::string& text = decoded.Text;
    // Three bytes of UTF-8 for each byte cover every 8-bit and double-byte code page; one
    // that needs more makes the buffer grow.
    text.resize(bytes.size() * 3 + 16);
    char* in = const_cast<char*>(bytes.data());  // iconv's signature; it does not write there
    std::size_t in_left = bytes.size();
    std::size_t written = 0;
    // One call converts, the next (with no input) ends a shift state, as iconv asks.
    for (bool flushing = false;;) {
        char* out = text.data() + written;
        std::size_t out_left = text.size() - written;
        const std::size_t result = flushing ? iconv(converter, nullptr, nullptr, &out, &out_left)
                                            : iconv(converter, &in, &in_left, &out, &out_left);
        written = static_cast<std::size_t>(out - text.data());
        if (result != static_cast<std::size_t>(-1)) {
            if (flushing) break;
            flushing = true;
        } else if (errno == E2BIG) {
            text.resize(text.size() * 2);
        } else {  // EILSEQ, or EINVAL for a sequence cut off at the end
            decoded.InvalidOffset = bytes.size() - in_left;
            decoded.EndsInsideCharacter = errno == EINVAL;
            break;
        }
    }
    text.resize(written);
    // What iconv hands back is checked like any input: the tree holds valid UTF-8 only.
    if (detail::FindInvalidUtf8(text) != std::string::npos) {
        text.clear();
        decoded.InvalidOffset = 0;
    }
    return decoded;
}

}  // namespace vcl
