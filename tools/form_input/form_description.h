// A description file as the form tools read it: a binary form (bare stream or resource entry)
// or text in UTF-8 or a given code page, parsed into its tree.
#pragma once

#include <string>

#include "vcl/code_page.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"

namespace form_input {

struct LoadedDescription {
    vcl::FormObject Tree;
    vcl::TFormSource Kind;
};

// Reads `file` whole ("-": standard input). `code_page`, when given, is the text's encoding,
// or a binary form's 8-bit strings. Raises FileError when the file cannot be read, and the
// stream code's located errors ("FILE:L:C: ..." or "FILE: offset N: ...") when it is no
// description.
LoadedDescription LoadDescription(const std::string& file, vcl::TCodePage* code_page = nullptr);
// The same for a file's `content` read already; `file` names it in messages.
LoadedDescription ParseDescription(std::string_view content, const std::string& file, vcl::TCodePage* code_page);
// The same for text that the caller found UTF-8 throughout (IsUtf8), which is not checked again.
LoadedDescription ParseUtf8Text(std::string_view content, const std::string& file);

}  // namespace form_input
