// Runs each input of a corpus once and then again, several times, and fails, naming the input,
// when any run after the first allocates more than it frees. That is what libFuzzer's per-input
// leak check reads as a possible leak: it runs such an input again, scans the heap, and after a
// thousand of them turns the check off for the rest of the campaign. What Qt fills once (a font,
// a factory, the thread pool's threads) is filled by the first run; a run after it must give
// back all it takes. For a run that does not, the blocks it allocated and still holds are
// described with the stacks that allocated them: the kept ones are among them (Qt's libraries
// keep no frame pointers, so ASAN_OPTIONS=fast_unwind_on_malloc=0 shows more of each stack).
// Built with the sanitizers only: their allocator is what counts the calls.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// The sanitizers' runtime has them with either compiler; only clang installs the headers.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                                         void (*freed)(const volatile void*));
extern "C" void __asan_describe_address(void* address);

namespace {

// Runs after the first, unless the command line asks for more (to hunt a rare one).
constexpr int DefaultRepeats = 4;
// How many held blocks a failing run describes.
constexpr std::size_t DescribedBlocks = 16;

std::atomic<long> allocations{0};
std::atomic<long> frees{0};

// The blocks a run allocated and has not freed yet, in a fixed table: the hooks run inside the
// allocator, from every thread, and may not allocate. Open addressing with tombstones; a run
// that allocates more than the table takes is still counted, only no longer described whole.
class THeldBlocks {
public:
    void Start() {
        Lock();
        std::fill(std::begin(slots_), std::end(slots_), Empty);
        used_ = 0;
        watching_ = true;
        Unlock();
    }

    std::vector<std::uintptr_t> Stop() {
        Lock();
        watching_ = false;
        Unlock();
        std::vector<std::uintptr_t> held;
        for (const std::uintptr_t slot : slots_)
            if (slot != Empty && slot != Freed) held.push_back(slot);
        return held;
    }

    void Allocated(const volatile void* block) {
        const auto address = reinterpret_cast<std::uintptr_t>(block);
        Lock();
        if (watching_ && used_ < Capacity / 2) {
            std::size_t slot = Home(address);
            while (slots_[slot] != Empty && slots_[slot] != Freed) slot = (slot + 1) % Capacity;
            slots_[slot] = address;
            ++used_;
        }
        Unlock();
    }

    void Released(const volatile void* block) {
        const auto address = reinterpret_cast<std::uintptr_t>(block);
        Lock();
        if (used_ > 0)
            for (std::size_t slot = Home(address); slots_[slot] != Empty; slot = (slot + 1) % Capacity)
                if (slots_[slot] == address) {
                    slots_[slot] = Freed;
                    break;
                }
        Unlock();
    }

private:
    static constexpr int CapacityBits = 18;
    static constexpr std::size_t Capacity = std::size_t{1} << CapacityBits;
    static constexpr std::uintptr_t Empty = 0, Freed = 1;

    // Fibonacci hashing: the product's top bits, which every bit of the address moves.
    static std::size_t Home(std::uintptr_t address) {
        return static_cast<std::uint64_t>(address >> 4) * 0x9E3779B97F4A7C15u >> (64 - CapacityBits);
    }
    void Lock() {
        while (lock_.test_and_set(std::memory_order_acquire)) {
        }
    }
    void Unlock() { lock_.clear(std::memory_order_release); }

    std::atomic_flag lock_;
    bool watching_ = false;
    std::size_t used_ = 0;
    std::uintptr_t slots_[Capacity] = {};
};

THeldBlocks held_blocks;

void CountAllocation(const volatile void* block, std::size_t) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    held_blocks.Allocated(block);
}
void CountFree(const volatile void* block) {
    frees.fetch_add(1, std::memory_order_relaxed);
    held_blocks.Released(block);
}

struct TRun {
    long Kept;  // allocations less frees
    std::vector<std::uintptr_t> Held;
};

TRun RunOnce(const std::vector<std::uint8_t>& input) {
    held_blocks.Start();
    const long allocated_before = allocations.load(), freed_before = frees.load();
    LLVMFuzzerTestOneInput(input.data(), input.size());
    const long kept = (allocations.load() - allocated_before) - (frees.load() - freed_before);
    return {kept, held_blocks.Stop()};
}

void Describe(const std::vector<std::uintptr_t>& held) {
    std::cerr << "  it allocated and still holds " << held.size() << " blocks";
    if (held.size() > DescribedBlocks) std::cerr << ", the first " << DescribedBlocks << " of them";
    std::cerr << ":\n";
    for (std::size_t i = 0; i < held.size() && i < DescribedBlocks; ++i)
        __asan_describe_address(reinterpret_cast<void*>(held[i]));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: " << argv[0] << " CORPUS_DIRECTORY [RUNS_AFTER_THE_FIRST]\n";
        return 2;
    }
    const int repeats = argc == 3 ? std::atoi(argv[2]) : DefaultRepeats;
    if (repeats < 1) {
        std::cerr << "runs after the first must be a number from 1: " << argv[2] << '\n';
        return 2;
    }
    __sanitizer_install_malloc_and_free_hooks(CountAllocation, CountFree);
    std::size_t replayed = 0, unsettled = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        (void)RunOnce(input);
        for (int run = 2; run <= repeats + 1; ++run) {
            const TRun again = RunOnce(input);
            if (again.Kept <= 0) continue;
            std::cerr << entry.path().filename().string() << ": run " << run << " of " << repeats + 1 << " keeps "
                      << again.Kept << " more allocations than it frees\n";
            Describe(again.Held);
            ++unsettled;
            break;
        }
        ++replayed;
    }
    if (error || replayed == 0) {
        std::cerr << "no corpus files in " << argv[1] << '\n';
        return 1;
    }
    std::cout << replayed << " inputs, each run " << repeats + 1 << " times: " << unsettled
              << " kept memory on a run after the first\n";
    return unsettled ? 1 : 0;
}
