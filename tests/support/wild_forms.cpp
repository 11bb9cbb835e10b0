/*
 * Tells a test whether the shared corpus folder exists. It returns nullopt when the folder is a
 * directory; otherwise it returns a skip reason, and it first fails the current test if
 * FRAMEHOST_REQUIRE_WILD_FORMS is set.
 */
#include "wild_forms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <system_error>

namespace test_support {

std::optional<std::string> MissingWildForms(const std::filesystem::path& corpus) {
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be examined counts as missing.
    if (std::filesystem::is_directory(corpus, error)) return std::nullopt;
    const std::string missing = "the shared corpus of real-world descriptions is not at " + corpus.string() +
                                " (FRAMEHOST_FORMS_FROM_THE_WILD names where it is)";
    // Only the variable's presence is tested; its value is never read.
    if (std::getenv("FRAMEHOST_REQUIRE_WILD_FORMS")) ADD_FAILURE() << missing << ", and FRAMEHOST_REQUIRE_WILD_FORMS is set";
    return missing;
}

}  // namespace test_support
