/*
 * Turns a form description's bytes into its parsed tree, telling a binary form from text by its
 * first bytes. LoadDescription reads the file through InputFile and passes it to ParseDescription;
 * ParseUtf8Text parses text the caller already knows to be UTF-8, without decoding it.
 */
#include "form_description.h"

#include "form_files.h"
#include "resource_entry.h"
#include "text_decoding.h"

namespace form_input {

LoadedDescription LoadDescription(const std::string& file, vcl::TCodePage* code_page) {
    const InputFile input(file);
    return ParseDescription(input.Bytes(), DisplayName(file), code_page);
}

LoadedDescription ParseDescription(std::string_view content, const std::string& name, vcl::TCodePage* code_page) {
    if (IsBinaryForm(content)) {
        // BinaryFormFile checks a resource header at construction, and CheckNothingFollows runs
        // only after ReadBinaryForm, so trailing bytes are reported only once the stream itself
        // has been read.
        const BinaryFormFile stream(content, name);
        LoadedDescription loaded{vcl::ReadBinaryForm(stream.Bytes(), name, code_page, stream.Place()),
                                 vcl::TFormSource::Binary};
        stream.CheckNothingFollows();
        return loaded;
    }
    // The buffer DecodeTextInput is handed lives until ParseTextForm returns.
    std::string decoded;
    return {vcl::ParseTextForm(DecodeTextInput(content, code_page, name, decoded), name), vcl::TFormSource::Text};
}

LoadedDescription ParseUtf8Text(std::string_view content, const std::string& name) {
    return {vcl::ParseTextForm(content, name), vcl::TFormSource::Text};
}

}  // namespace form_input
