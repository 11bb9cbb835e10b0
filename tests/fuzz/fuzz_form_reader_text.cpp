// Fuzz entry: arbitrary bytes as a text description, parsed and then read by the real reader.
#include <cstdint>
#include <string_view>

#include "reader_sandbox.h"
#include "vcl/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vcl::FormObject tree;
    try {
        tree = vcl::ParseTextForm(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.dfm");
    } catch (const vcl::EParserError&) {
        return 0;
    }
    fuzz::ReadIntoSandbox(tree, vcl::TFormSource::Text);
    return 0;
}
