// Qt's text engine shapes every run of text it lays out or measures through HarfBuzz's
// hb_shape_full. The test program defines that function itself: an executable's exported
// definition comes first in the dynamic linker's search, so Qt's calls arrive here, are
// counted, and go on to HarfBuzz's own.
#include "text_shaping_count.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<long> shaping_calls{0};

using Shaper = int (*)(void* font, void* buffer, const void* features, unsigned int feature_count,
                       const char* const* shapers);

Shaper HarfBuzzShaper() {
    static const auto shaper = reinterpret_cast<Shaper>(dlsym(RTLD_NEXT, "hb_shape_full"));
    if (!shaper) {
        std::fprintf(stderr, "text_shaping_count: HarfBuzz's hb_shape_full is not loaded\n");
        std::abort();
    }
    return shaper;
}

}  // namespace

extern "C" int hb_shape_full(void* font, void* buffer, const void* features, unsigned int feature_count,
                             const char* const* shapers) {
    ++shaping_calls;
    return HarfBuzzShaper()(font, buffer, features, feature_count, shapers);
}

namespace app_test {

long TextShapingCalls() { return shaping_calls.load(); }

}  // namespace app_test
