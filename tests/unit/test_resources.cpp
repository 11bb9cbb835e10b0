// The resource look-up, and the table framehost_add_resources compiled from
// data/resources/table.rc and data/resources/more/second.rc.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "vcl/exception.h"
#include "vcl/resources.h"

namespace {

using vcl::FindResource;
using vcl::MakeLangId;
using vcl::TResourceEntry;

// One shared payload serves every hand-made entry, since the look-up test compares entry addresses
// and never reads the bytes.
constexpr std::uint8_t some_bytes[] = {1, 2, 3};

// Entries 0 and 2 differ only in the case of the name and in language, and entries 1 and 3 share a
// name but differ in type. Each case below can then pin down one rule of the look-up.
constexpr TResourceEntry hand_made_entries[] = {
    {"RCDATA", "TMainForm", MakeLangId(0x12, 1), some_bytes},
    {"ICON", "MainIcon", 0, some_bytes},
    {"RCDATA", "TMAINFORM", MakeLangId(0x09, 1), some_bytes},
    {"RCDATA", "MainIcon", 0, some_bytes},
};

TEST(FindResource, MatchesTypeAndNameWithoutRegardToCaseAndTakesTheFirstMatch) {
    struct Case {
        std::string_view Type;
        std::string_view Name;
        int Expected;  // index into hand_made_entries, -1 for none
    };
    const Case cases[] = {
        {"RCDATA", "TMainForm", 0},
        {"rcdata", "tmainform", 0},  // the entry of the other language, later in the table, never wins
        {"ICON", "MAINICON", 1},
        {"RCDATA", "MainIcon", 3},  // the type tells the two MainIcon entries apart
        {"ICON", "TMainForm", -1},
        {"RCDATA", "TMainForm2", -1},
        {"RCDATA", "TMainFor", -1},
        {"", "", -1},
    };
    // The comparison is by address, so a hit on an equal-looking later entry, such as entry 2 for
    // entry 0, fails the case even though its type and name match.
    for (const Case& c : cases) {
        const TResourceEntry* found = FindResource(hand_made_entries, c.Type, c.Name);
        // An index of -1 becomes nullptr, which is what FindResource gives when nothing matches.
        const TResourceEntry* expected = c.Expected < 0 ? nullptr : &hand_made_entries[c.Expected];
        EXPECT_EQ(found, expected) << c.Type << " " << c.Name;
    }
    // An empty table finds nothing and gives null.
    EXPECT_EQ(FindResource({}, "RCDATA", "TMainForm"), nullptr);
}

// The view points into the resource's own bytes without copying them, so it is valid only as long
// as those bytes are.
std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(GeneratedTable, HoldsEveryStatementOfBothScriptsInOrderWithItsLanguage) {
    struct Expected {
        std::string_view Type;
        std::string_view Name;
        std::uint16_t Language;
        std::size_t Size;
    };
    const Expected expected[] = {
        {"RCDATA", "Greeting", 0, 22},
        {"ICON", "Greeting", 0, 4286},
        {"RCDATA", "AllBytes", MakeLangId(0x07, 2), 256},
        {"RCDATA", "Empty", MakeLangId(0x12, 1), 0},
        {"RCDATA", "Note", 0, 23},
    };
    // ASSERT rather than EXPECT, so that a table of the wrong length stops the test before the
    // loop indexes past its end.
    ASSERT_EQ(vcl::ModuleResources.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const TResourceEntry& entry = vcl::ModuleResources[i];
        EXPECT_EQ(entry.Type, expected[i].Type) << i;
        EXPECT_EQ(entry.Name, expected[i].Name) << i;
        EXPECT_EQ(entry.Language, expected[i].Language) << i;
        // Only the size of each payload is checked here; the next test checks the contents.
        EXPECT_EQ(entry.Data.size(), expected[i].Size) << i;
    }
}

TEST(GeneratedTable, CarriesTheFilesByteForByte) {
    // The lower-case "greeting" still finds "Greeting", and RT_RCDATA picks the RCDATA entry over
    // the ICON entry of the same name.
    EXPECT_EQ(AsText(vcl::LoadResource(vcl::RT_RCDATA, "greeting")), "Hello from a resource\n");
    EXPECT_EQ(AsText(vcl::LoadResource(vcl::RT_RCDATA, "Note")), "found beside its script");
    EXPECT_TRUE(vcl::LoadResource(vcl::RT_RCDATA, "Empty").empty());

    const std::span<const std::uint8_t> all_bytes = vcl::LoadResource(vcl::RT_RCDATA, "AllBytes");
    ASSERT_EQ(all_bytes.size(), 256u);
    // Byte i holds the value i for every i from 0 to 255.
    for (std::size_t i = 0; i < all_bytes.size(); ++i) EXPECT_EQ(all_bytes[i], i);

    const std::span<const std::uint8_t> icon = vcl::LoadResource(vcl::RT_ICON, "Greeting");
    const std::array<std::uint8_t, 6> icon_header = {0, 0, 1, 0, 1, 0};
    // This guard keeps std::equal from reading past the end of a resource shorter than the header.
    ASSERT_GE(icon.size(), icon_header.size());
    EXPECT_TRUE(std::equal(icon_header.begin(), icon_header.end(), icon.begin()));
}

TEST(LoadResource, RaisesResNotFoundWithTheNameAsGiven) {
    struct Case {
        std::string_view Type;
        std::string_view Name;
    };
    // "allbytes" exists only as RCDATA, so the ICON look-up fails: the type must match as well as
    // the name.
    const Case cases[] = {{"RCDATA", "NoSuchThing"}, {"ICON", "allbytes"}, {"BITMAP", "Greeting"}};
    for (const Case& c : cases) {
        try {
            vcl::LoadResource(c.Type, c.Name);
            ADD_FAILURE() << "no exception for " << c.Type << " " << c.Name;
        } catch (const vcl::EResNotFound& error) {
            // The message repeats the name as the caller spelled it.
            EXPECT_EQ(error.Message(), "Resource " + std::string(c.Name) + " not found");
        }
    }
}

}  // namespace
