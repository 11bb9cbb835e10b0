#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace test_support {

// Why a test that reads the shared corpus of real-world descriptions at `corpus` cannot: the
// folder is missing, as in any clone that has no such folder beside it. Then the test skips
// with this reason (GTEST_SKIP() << *missing), unless FRAMEHOST_REQUIRE_WILD_FORMS is set
// (CI sets it), where the missing folder has failed the test already.
std::optional<std::string> MissingWildForms(const std::filesystem::path& corpus);

}  // namespace test_support
