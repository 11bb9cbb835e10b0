// A code page outside Unicode, named as iconv names it ("cp1251", "cp1252", "latin1"): the
// encoding of text descriptions saved by older tools, and of the binary stream's 8-bit strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vcl {

class TCodePage {
public:
    // Raises EEncodingError when iconv knows no code page of that name.
    explicit TCodePage(std::string name);
    ~TCodePage();
    TCodePage(const TCodePage&) = delete;
    TCodePage& operator=(const TCodePage&) = delete;

    const std::string& Name() const noexcept { return name_; }

    struct Decoded {
        std::string Text;  // UTF-8; up to the fault when there is one
        // The first byte that is not (part of) a character; 0 also when iconv's result was
        // not valid Unicode, which its converters to UTF-8 never hand back.
        std::size_t InvalidOffset = std::string_view::npos;
        bool EndsInsideCharacter = false;  // the fault is a character the bytes end in the middle of
    };

    // Decodes `bytes` into UTF-8, stopping at the first byte sequence that is not a
    // character of the code page.
    Decoded ToUtf8(std::string_view bytes);

private:
    std::string name_;
    void* converter_;  // an iconv_t, kept out of this header
};

}  // namespace vcl
