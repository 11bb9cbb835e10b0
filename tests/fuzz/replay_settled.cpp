// Runs each input of a corpus three times in a row and fails, naming the input, when its second
// and its third run both allocate more than they free. That is what libFuzzer's per-input leak
// check reads as a possible leak: it runs such an input again, scans the heap, and after a
// thousand of them turns the check off for the rest of the campaign. What Qt fills once (a font,
// a factory) is filled by the first run; a run after it must give back all it takes.
// Built with the sanitizers only: their allocator is what counts the calls.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// The sanitizers' runtime has it with either compiler; only clang installs the header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                                         void (*freed)(const volatile void*));

namespace {

std::atomic<long> allocations{0};
std::atomic<long> frees{0};

void CountAllocation(const volatile void*, std::size_t) { allocations.fetch_add(1, std::memory_order_relaxed); }
void CountFree(const volatile void*) { frees.fetch_add(1, std::memory_order_relaxed); }

// How many more allocations than frees one run of `input` makes.
long KeptByOneRun(const std::vector<std::uint8_t>& input) {
    const long allocated_before = allocations.load(), freed_before = frees.load();
    LLVMFuzzerTestOneInput(input.data(), input.size());
    return (allocations.load() - allocated_before) - (frees.load() - freed_before);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " CORPUS_DIRECTORY\n";
        return 2;
    }
    __sanitizer_install_malloc_and_free_hooks(CountAllocation, CountFree);
    std::size_t replayed = 0, unsettled = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        (void)KeptByOneRun(input);
        const long second = KeptByOneRun(input), third = KeptByOneRun(input);
        if (second > 0 && third > 0) {
            std::cerr << entry.path().filename().string() << ": run again, it keeps " << second << " and then "
                      << third << " more allocations than it frees\n";
            ++unsettled;
        }
        ++replayed;
    }
    if (error || replayed == 0) {
        std::cerr << "no corpus files in " << argv[1] << '\n';
        return 1;
    }
    std::cout << replayed << " inputs run three times, " << unsettled << " still keeping memory\n";
    return unsettled ? 1 : 0;
}
