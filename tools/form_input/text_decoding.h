// The text of a description as UTF-8, whatever encoding its tool saved it in.
#pragma once

#include <string>
#include <string_view>

#include "vcl/code_page.h"

namespace form_input {

// With a UTF-8 byte order mark, or without a code page, the text must be UTF-8: `bytes` are
// handed back as they are. Otherwise they are decoded from `code_page` into `decoded`, and the
// result views that. A byte that does not belong raises EParserError
// "FILE:LINE:COL: error: ..." (line and column of the character, counted from 1).
// Whether `bytes` are UTF-8 throughout.
bool IsUtf8(std::string_view bytes) noexcept;

std::string_view DecodeTextInput(std::string_view bytes, vcl::TCodePage* code_page, std::string_view file,
                                 std::string& decoded);

}  // namespace form_input
