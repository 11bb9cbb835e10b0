// The name rules under locales whose own rules differ from ASCII: Turkish, where 'i' and 'I'
// are no case pair, and a Latin-1 locale, where byte 0xE7 is a letter. Each test switches
// the whole process to the locale (as the Qt platform does from the environment) and checks
// that the locale is really in effect before it checks the names.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cwctype>
#include <memory>
#include <string>

#include "vcl/exception.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/name_rules.h"
#include "vcl/standard_classes.h"
#include "vcl/stdctrls.h"

namespace {

struct LocaleCase {
    const char* name;
    bool (*in_effect)();  // a rule of the locale that ASCII does not have
};

const LocaleCase Locales[] = {
    {"tr_TR.UTF-8", [] { return std::towupper(L'i') == 0x130; }},  // dotted capital I
    {"de_DE.ISO-8859-1", [] { return std::isalpha(0xE7) != 0; }},  // c with cedilla
};

class UnderLocale : public testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override {
        const char* name = GetParam().name;
        if (!std::setlocale(LC_ALL, name)) {
            // scripts/setup makes these locales; CI says it did by asking for them.
            if (std::getenv("FRAMEHOST_REQUIRE_LOCALES"))
                FAIL() << "locale " << name << " is missing although scripts/setup should have made it";
            GTEST_SKIP() << "locale " << name << " is not installed here (scripts/setup makes it)";
        }
        ASSERT_TRUE(GetParam().in_effect()) << name << " is set but its rules are not in effect";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(UnderLocale, NamesCompareInAsciiOnly) {
    EXPECT_TRUE(vcl::SameText("Visible", "VISIBLE"));
    EXPECT_TRUE(vcl::SameText("fix", "FIX"));
    EXPECT_FALSE(vcl::SameText("\xC4\xB1", "I")) << "dotless i is no case of I";
    EXPECT_FALSE(vcl::SameText("\xC4\xB0", "i")) << "dotted capital I is no case of i";
}

// Keys and orderings filed by name must agree with the comparison: two names sort as equal
// exactly when they are the same text, and upper-casing touches ASCII letters only.
TEST_P(UnderLocale, UpperCasingAndOrderingAgreeWithTheComparison) {
    EXPECT_EQ(vcl::AsciiUpperCase("fix_\xE7i1"), "FIX_\xE7I1");
    EXPECT_EQ(vcl::AsciiUpperCase("\xC4\xB1"), "\xC4\xB1") << "dotless i stays as it is";
    const char* const names[] = {"", "a", "A", "ab", "AB", "aB", "b", "_", "[", "`", "\xE7", "\xC4\xB1", "I", "i"};
    for (const char* a : names) {
        for (const char* b : names) {
            const bool equal = !vcl::LessTextAscii(a, b) && !vcl::LessTextAscii(b, a);
            EXPECT_EQ(equal, vcl::SameTextAscii(a, b)) << '"' << a << "\" and \"" << b << '"';
            if (vcl::LessTextAscii(a, b)) {
                EXPECT_FALSE(vcl::LessTextAscii(b, a)) << a << " / " << b;
            }
        }
    }
    EXPECT_TRUE(vcl::LessTextAscii("Z", "[")) << "letters order as upper case, before '['";
    EXPECT_TRUE(vcl::LessTextAscii("ab", "ABC")) << "a prefix first";
}

TEST_P(UnderLocale, HexDigitsAreAsciiOnly) {
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        const int expected = c >= '0' && c <= '9' ? c - '0'
                             : c >= 'a' && c <= 'f' ? c - 'a' + 10
                             : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                    : -1;
        EXPECT_EQ(vcl::AsciiHexDigitValue(ch), expected) << "byte " << c;
        EXPECT_EQ(vcl::IsAsciiHexDigit(ch), expected >= 0) << "byte " << c;
        EXPECT_EQ(vcl::IsAsciiDigit(ch), expected >= 0 && expected < 10) << "byte " << c;
    }
}

TEST_P(UnderLocale, IdentifiersAreUtf8WhateverTheLocaleSays) {
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"Button1", true},
        {"\xE7", false},             // a lone Latin-1 byte
        {"Gar\xE7on", false},
        {"Gar\xC3\xA7on", true},     // the same word in UTF-8
        {"\xC4\xB1ndex", true},      // a Turkish letter
        {"1st", false},
    };
    for (const auto& c : cases) EXPECT_EQ(vcl::IsValidIdent(c.name), c.valid) << c.name;
}

TEST_P(UnderLocale, DuplicateNamesDifferingInCaseAreCaught) {
    vcl::TComponent owner(nullptr);
    auto* first = new vcl::TComponent(&owner);
    first->SetName("Fix");
    auto* second = new vcl::TComponent(&owner);
    EXPECT_THROW(second->SetName("FIX"), vcl::EComponentError);
    EXPECT_EQ(owner.FindComponent("fIX"), first);
    EXPECT_NO_THROW(second->SetName("F\xC4\xB1x")) << "a dotless i makes another name";
}

TEST_P(UnderLocale, TheReaderFindsPropertiesAndIdentifiersInAnyAsciiCase) {
    vcl::TForm form(nullptr, 0);
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(
        "object F: TFORM\n  VISIBLE = True\n  object M: TMEMO\n    ALIGN = ALCLIENT\n    FONT.STYLE = [FSITALIC]\n"
        "    LINES.STRINGS = (\n      'i')\n  end\nend\n",
        "locale.dfm"));
    vcl::TFormReader(stream, "TFORM", vcl::StandardClasses()).ReadRoot(form);
    auto* memo = static_cast<vcl::TMemo*>(form.FindComponent("m"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(memo->Align(), vcl::TAlign::alClient);
    EXPECT_EQ(memo->Font()->Style(), 1u << vcl::fsItalic);
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale, testing::ValuesIn(Locales),
                         [](const testing::TestParamInfo<LocaleCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
