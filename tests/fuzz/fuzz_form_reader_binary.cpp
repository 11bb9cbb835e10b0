// Fuzz entry: arbitrary bytes as a binary description, through the real reader.
#include <cstdint>
#include <span>

#include "reader_sandbox.h"
#include "vcl/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vcl::FormObject tree;
    try {
        tree = vcl::ReadBinaryForm(std::span(data, size), "fuzz");
    } catch (const vcl::EReadError&) {
        return 0;
    }
    fuzz::ReadIntoSandbox(tree, vcl::TFormSource::Binary);
    return 0;
}
