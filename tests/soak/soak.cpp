#include "soak.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "harness.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC installs no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {

// Set by main from --count=N.
long count_argument = -1;

long Count(long fallback) { return count_argument > 0 ? count_argument : fallback; }

bool WithinDeadline(long done, long count) {
    if (std::chrono::steady_clock::now() < app_test::RunDeadline()) return true;
    ADD_FAILURE() << "the run's deadline passed after " << done << " of " << count << " steps";
    return false;
}

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator replaces malloc's; it counts a block as freed when the program
    // frees it, not when its quarantine lets it go.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void Report(const std::string& key, const std::string& figures) {
    std::printf("soak: %s\n", figures.c_str());
    std::fflush(stdout);
    ::testing::Test::RecordProperty(key, figures);
}

std::string MebiBytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.2f MiB", bytes / static_cast<double>(MiB));
    return text;
}

}  // namespace soak

int main(int argc, char** argv) {
    // A soak run by hand lasts as long as its count needs, not the 50 s of an everyday test.
    setenv("FRAMEHOST_TEST_TIME", "7200", /*overwrite=*/0);
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--count=")) {
            soak::count_argument = std::strtol(argv[i] + 8, nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: %s [gtest options] [--count=N]\n", argv[0]);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
