// Runs the fuzz entry over every file of a corpus directory, so that the corpus is a test
// with any compiler. A fault aborts; an empty or missing corpus fails too.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " CORPUS_DIRECTORY\n";
        return 2;
    }
    std::size_t replayed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::cout << entry.path().filename().string() << " (" << input.size() << " bytes)\n";
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++replayed;
    }
    if (error || replayed == 0) {
        std::cerr << "no corpus files in " << argv[1] << '\n';
        return 1;
    }
    std::cout << replayed << " inputs replayed\n";
    return 0;
}
