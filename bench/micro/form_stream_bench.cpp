// The form stream: reading the main window's compiled description, as every start-up does,
// converting its text form to the binary one, as the build does, and converting the largest
// real-world description both ways, as formconv does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "source_files.h"
#include "vcl/form_stream.h"
#include "vcl/resources.h"

namespace {

std::string ReadWholeFile(std::string_view path) {
    std::ifstream file{std::string(path), std::ios::binary};
    if (!file) throw std::runtime_error("cannot open " + std::string(path));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void BM_ReadBinaryForm_TMAINFORM(benchmark::State& state) {
    const std::span<const std::uint8_t> stream = vcl::LoadResource(vcl::RT_RCDATA, "TMAINFORM");
    for (auto _ : state) {
        vcl::FormObject tree = vcl::ReadBinaryForm(stream, "TMAINFORM");
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_ReadBinaryForm_TMAINFORM);

void BM_TextToBinary_uMainForm(benchmark::State& state) {
    const std::string text = ReadWholeFile(bench::MainFormDescriptionFile);
    for (auto _ : state) {
        std::vector<std::uint8_t> stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, "uMainForm.dfm"));
        benchmark::DoNotOptimize(stream);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TextToBinary_uMainForm);

// formconv's work on the largest real-world description, both ways, without the file I/O:
// reader to writer directly, and through the tree for comparison. Bytes processed are the
// input's: the text for one direction, the binary stream for the other.
std::string LargestWildFormText() { return ReadWholeFile(bench::LargestWildFormFile); }

std::vector<std::uint8_t> LargestWildFormStream() { return vcl::ConvertTextToBinary(LargestWildFormText(), "086.dfm"); }

void BM_TextToBinary_086(benchmark::State& state) {
    const std::string text = LargestWildFormText();
    for (auto _ : state) {
        std::vector<std::uint8_t> stream = vcl::ConvertTextToBinary(text, "086.dfm");
        benchmark::DoNotOptimize(stream);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TextToBinary_086)->Unit(benchmark::kMillisecond);

void BM_BinaryToText_086(benchmark::State& state) {
    const std::vector<std::uint8_t> stream = LargestWildFormStream();
    for (auto _ : state) {
        std::string text = vcl::ConvertBinaryToText(stream, "086.bin", nullptr);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_BinaryToText_086)->Unit(benchmark::kMillisecond);

void BM_TextToBinary_086_ThroughTree(benchmark::State& state) {
    const std::string text = LargestWildFormText();
    for (auto _ : state) {
        std::vector<std::uint8_t> stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, "086.dfm"));
        benchmark::DoNotOptimize(stream);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TextToBinary_086_ThroughTree)->Unit(benchmark::kMillisecond);

void BM_BinaryToText_086_ThroughTree(benchmark::State& state) {
    const std::vector<std::uint8_t> stream = LargestWildFormStream();
    for (auto _ : state) {
        std::string text = vcl::WriteTextForm(vcl::ReadBinaryForm(stream, "086.bin"));
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_BinaryToText_086_ThroughTree)->Unit(benchmark::kMillisecond);

// 086 holds no string beyond ASCII; 054 holds the most of the corpus (2,500 characters written
// as #nnnn), where the writer weighs the two wide kinds and the reader decodes them.
void BM_TextToBinary_054_WideStrings(benchmark::State& state) {
    const std::string text = ReadWholeFile(bench::WideStringWildFormFile);
    for (auto _ : state) {
        std::vector<std::uint8_t> stream = vcl::ConvertTextToBinary(text, "054.dfm");
        benchmark::DoNotOptimize(stream);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TextToBinary_054_WideStrings)->Unit(benchmark::kMicrosecond);

void BM_BinaryToText_054_WideStrings(benchmark::State& state) {
    const std::vector<std::uint8_t> stream = vcl::ConvertTextToBinary(ReadWholeFile(bench::WideStringWildFormFile), "054.dfm");
    for (auto _ : state) {
        std::string text = vcl::ConvertBinaryToText(stream, "054.bin", nullptr);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_BinaryToText_054_WideStrings)->Unit(benchmark::kMicrosecond);

}  // namespace
