/*
 * Exercises TStringList's editing, bounds checks and conversion to and from one text, with each
 * test building its own list and checking the lines through Strings().
 */
#include <gtest/gtest.h>

#include "vcl/exception.h"
#include "vcl/strings.h"

using vcl::TStringList;

namespace {

TEST(Strings, AddInsertDeleteAndIndexedLines) {
    TStringList lines;
    EXPECT_EQ(lines.Add("one"), 0);
    EXPECT_EQ(lines.Add("three"), 1);
    lines.Insert(1, "two");
    lines.Put(2, "THREE");
    EXPECT_EQ(lines.Strings(), (std::vector<std::string>{"one", "two", "THREE"}));
    lines.Delete(0);
    EXPECT_EQ(lines[0], "two");
    EXPECT_EQ(lines.IndexOf("three"), 1) << "compared without regard to case";
    // After Delete(0) two lines remain, so index 2 is one past the last and -1 is before the
    // first, and Get refuses both.
    for (int index : {-1, 2}) EXPECT_THROW(lines.Get(index), vcl::EListError);
    // With two lines held, place 3 lies beyond the end, and Insert refuses it.
    EXPECT_THROW(lines.Insert(3, "x"), vcl::EListError);
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
}

struct TextCase {
    const char* text;
    std::vector<std::string> lines;
};

TEST(Strings, TextSplitsAtEveryKindOfLineBreak) {
    // A lone CR, a lone LF and CR LF each end a line, a final break adds no empty line, and
    // "\r\n\r\n" leaves one empty line between its neighbours.
    const TextCase cases[] = {
        {"", {}},
        {"Frame1", {"Frame1"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r\n\r\nc", {"a", "b", "", "c"}},
        {"\n", {""}},
    };
    for (const TextCase& c : cases) {
        TStringList lines;
        lines.SetText(c.text);
        EXPECT_EQ(lines.Strings(), c.lines) << c.text;
    }
}

TEST(Strings, TextEndsEveryLine) {
    TStringList lines({"Frame1", "", "x"});
    // Every line, the last included, ends with one LF, so SetText of this text gives back the same
    // three lines, since a final break adds none.
    EXPECT_EQ(lines.Text(), "Frame1\n\nx\n");
    TStringList again;
    again.SetText(lines.Text());
    EXPECT_EQ(again.Strings(), lines.Strings());
}

}  // namespace
