// The program's four form descriptions as the build stores them, each against its .dfm
// source: the stored tree must be the parsed text's tree, and every integer and string must
// be stored in the kind the writer picks for its value. The .dfm files are the only copy of
// what the forms hold; this fails when the conversion goes wrong, not when a form is edited.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "vcl/form_stream.h"
#include "vcl/resources.h"

using vcl::FormObject;
using vcl::FormProperty;
using vcl::FormValue;
using vcl::TValueType;

namespace {

struct StoredForm {
    const char* resource;
    const char* source;  // in app/
};

constexpr StoredForm ProgramForms[] = {
    {"TMAINFORM", "uMainForm.dfm"},
    {"TFRAME1", "uFrame1.dfm"},
    {"TFRAME2", "uFrame2.dfm"},
    {"TFRAME3", "uFrame3.dfm"},
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The writer's choice, from the format's rules rather than from the writer's own code: the
// narrowest integer that holds the value; a string of ASCII only and at most 255 bytes as a
// short string, longer ASCII as a long one; anything else as UTF-8 when that takes fewer bytes
// than UTF-16, else as UTF-16.
TValueType ExpectedIntegerKind(std::int64_t value) {
    auto fits = [value](auto narrow) {
        using Narrow = decltype(narrow);
        return value >= std::numeric_limits<Narrow>::min() && value <= std::numeric_limits<Narrow>::max();
    };
    if (fits(std::int8_t{})) return TValueType::vaInt8;
    if (fits(std::int16_t{})) return TValueType::vaInt16;
    if (fits(std::int32_t{})) return TValueType::vaInt32;
    return TValueType::vaInt64;
}

TValueType ExpectedStringKind(const std::string& text) {
    std::size_t utf16_bytes = 0;
    bool ascii = true;
    for (unsigned char c : text) {
        ascii = ascii && c < 0x80;
        if ((c & 0xC0) != 0x80) utf16_bytes += c >= 0xF0 ? 4 : 2;  // a character's lead byte
    }
    if (!ascii) return text.size() < utf16_bytes ? TValueType::vaUTF8String : TValueType::vaWString;
    return text.size() <= 255 ? TValueType::vaString : TValueType::vaLString;
}

// Compares one stored value with its parsed source, and checks its kind, at `where`.
void CompareValue(const FormValue& stored, const FormValue& source, const std::string& where) {
    EXPECT_EQ(static_cast<int>(stored.Type), static_cast<int>(source.Type)) << where;
    if (stored.IsInteger()) {
        EXPECT_EQ(static_cast<int>(stored.Type), static_cast<int>(ExpectedIntegerKind(stored.Integer)))
            << where << ": " << stored.Integer << " is not stored in the narrowest width";
    }
    if (stored.IsString()) {
        EXPECT_EQ(static_cast<int>(stored.Type), static_cast<int>(ExpectedStringKind(stored.Text)))
            << where << ": '" << stored.Text << "' is not stored in the writer's string kind";
    }
    EXPECT_EQ(stored.Integer, source.Integer) << where;
    EXPECT_EQ(stored.Number, source.Number) << where;
    EXPECT_EQ(stored.Text, source.Text) << where;
    EXPECT_EQ(stored.Elements, source.Elements) << where;
    EXPECT_TRUE(stored.Items.empty() && source.Items.empty()) << where << ": no collections in these forms";
    ASSERT_EQ(stored.List.size(), source.List.size()) << where;
    for (std::size_t i = 0; i < stored.List.size(); ++i)
        CompareValue(stored.List[i], source.List[i], where + "[" + std::to_string(i) + "]");
}

void CompareObject(const FormObject& stored, const FormObject& source, const std::string& parent) {
    const std::string where = parent.empty() ? source.Name : parent + "." + source.Name;
    EXPECT_EQ(stored.Name, source.Name) << where;
    EXPECT_EQ(stored.ClassName, source.ClassName) << where;
    EXPECT_EQ(stored.Flags, source.Flags) << where;
    EXPECT_EQ(stored.ChildPosition, source.ChildPosition) << where;
    ASSERT_EQ(stored.Properties.size(), source.Properties.size()) << where;
    for (std::size_t i = 0; i < stored.Properties.size(); ++i) {
        const FormProperty& property = source.Properties[i];
        EXPECT_EQ(stored.Properties[i].Name, property.Name) << where << ", property " << i;
        CompareValue(stored.Properties[i].Value, property.Value, where + "." + property.Name);
    }
    ASSERT_EQ(stored.Children.size(), source.Children.size()) << where;
    for (std::size_t i = 0; i < stored.Children.size(); ++i) CompareObject(stored.Children[i], source.Children[i], where);
}

TEST(ProgramForms, EachStoredFormIsItsSourceInTheWritersKinds) {
    for (const StoredForm& form : ProgramForms) {
        SCOPED_TRACE(form.resource);
        const auto bytes = vcl::LoadResource(vcl::RT_RCDATA, form.resource);
        const std::string path = std::string(PROGRAM_SOURCE_DIR) + "/" + form.source;
        const FormObject source = vcl::ParseTextForm(ReadFile(path), path);
        CompareObject(vcl::ReadBinaryForm(bytes, form.resource), source, "");
    }
}

}  // namespace
