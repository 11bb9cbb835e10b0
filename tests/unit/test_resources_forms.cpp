// A form given to framehost_add_resources as FORMS reaches the table as the RCDATA resource of
// its name, holding exactly what formconv wrote.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resource_test_paths.h"
#include "vcl/resources.h"

namespace {

TEST(GeneratedTable, CarriesAConvertedFormAsLanguageNeutralRcdata) {
    std::ifstream converted(std::string(form_binary_folder) + "/TestForm.bin", std::ios::binary);
    ASSERT_TRUE(converted) << "formconv's output";
    const std::vector<std::uint8_t> expected{std::istreambuf_iterator<char>(converted), {}};
    ASSERT_FALSE(expected.empty());

    const vcl::TResourceEntry* entry = vcl::FindResource(vcl::ModuleResources, vcl::RT_RCDATA, "TESTFORM");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Language, 0);
    EXPECT_EQ(std::vector<std::uint8_t>(entry->Data.begin(), entry->Data.end()), expected);
}

}  // namespace
