// Fuzz entry for the binary form reader. Any input must either read or raise EReadError;
// whatever reads must write back to a stream that reads to the same bytes again, and, when
// the text can say it, go through the text form and back to those same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "vcl/exception.h"
#include "vcl/form_stream.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "form stream fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vcl::FormObject tree;
    try {
        tree = vcl::ReadBinaryForm(std::span(data, size), "fuzz");
    } catch (const vcl::EReadError&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = vcl::WriteBinaryForm(tree);
    const vcl::FormObject reread = vcl::ReadBinaryForm(written, "written");
    Require(vcl::WriteBinaryForm(reread) == written, "writing a re-read stream changed it");

    std::string text;
    try {
        text = vcl::WriteTextForm(reread);
    } catch (const vcl::EFilerError&) {
        return 0;  // a name or a float the text cannot say
    }
    const vcl::FormObject parsed = vcl::ParseTextForm(text, "written.txt");
    Require(vcl::WriteBinaryForm(parsed) == written, "binary -> text -> binary changed the stream");
    Require(vcl::WriteTextForm(parsed) == text, "text -> tree -> text changed the text");
    return 0;
}
