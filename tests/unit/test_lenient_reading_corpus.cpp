// The lenient read over real descriptions, read from their files the way formconv reads them;
// and the build's checks, which read the same files strictly and still fail on what it passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "form_check.h"
#include "program_check.h"
#include "resource_entry.h"
#include "temporary_folder.h"
#include "wild_forms.h"
#include "uFrame1.h"
#include "vcl/code_page.h"
#include "vcl/exception.h"
#include "vcl/forms.h"
#include "vcl/lenient_reading.h"

namespace {

namespace fs = std::filesystem;

// The files whose 8-bit text is not in UTF-8 or Latin-1 (the corpus's README).
const char* CodePageOf(const std::string& name) {
    // Only these two file names map to a code page. Every other file gets nullptr, and Load then
    // reads its 8-bit text as it stands.
    return name == "056.dfm" || name == "b03.dfm" ? "cp1251" : nullptr;
}

// Reads one description the way formconv does. A binary file goes to the binary reader with the
// code page, if any, for its 8-bit strings. A text file without a code page is parsed as it is.
// One with a code page is converted to UTF-8 before it is parsed. The reader used is reported
// through kind.
vcl::FormObject Load(const fs::path& path, vcl::TFormSource& kind) {
    const std::string content = test_support::ReadFile(path);
    const std::string file = path.filename().string();
    const char* code_page_name = CodePageOf(file);
    std::unique_ptr<vcl::TCodePage> code_page;
    if (code_page_name) code_page = std::make_unique<vcl::TCodePage>(code_page_name);
    // The binary check comes first, so a binary file with a code page never takes the text
    // conversion path.
    if (form_input::IsBinaryForm(content)) {
        kind = vcl::TFormSource::Binary;
        const form_input::BinaryFormFile stream(content, file);
        return vcl::ReadBinaryForm(stream.Bytes(), file, code_page.get(), stream.Place());
    }
    kind = vcl::TFormSource::Text;
    if (!code_page) return vcl::ParseTextForm(content, file);
    const vcl::TCodePage::Decoded decoded = code_page->ToUtf8(content);
    // Any byte the code page cannot decode fails the whole file with an EParserError naming that
    // code page. Partly decoded text is never parsed.
    if (decoded.InvalidOffset != std::string_view::npos) throw vcl::EParserError(file + ": not " + code_page_name);
    return vcl::ParseTextForm(decoded.Text, file);
}

TEST(LenientReadingCorpus, EveryFormFromTheWildReadsWithoutRaising) {
    const fs::path corpus = FORMS_FROM_THE_WILD;
    // The test is skipped, not failed, when the corpus is absent, and the reason MissingWildForms
    // gives is passed on.
    if (const auto missing = test_support::MissingWildForms(corpus)) GTEST_SKIP() << *missing;
    std::vector<fs::path> files;
    // Only the top folder and its binary subfolder are scanned, and only .dfm files are kept.
    for (const fs::path& folder : {corpus, corpus / "binary"})
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".dfm") files.push_back(entry.path());
    // Sorting makes the order of files, and so of failures and traces, independent of the
    // directory listing.
    std::sort(files.begin(), files.end());
    // This floor catches a corpus path that points at an empty or wrong folder.
    ASSERT_GE(files.size(), 100u) << "the corpus is at " << corpus;

    // by_kind is indexed by the note kind cast to int, so these names are taken in the order of
    // that enumeration's values.
    constexpr const char* KindNames[] = {"stood in", "left out", "unknown property", "refused value", "problem"};
    int by_kind[std::size(KindNames)] = {};
    std::map<std::string, int> stood_in;
    std::map<std::string, int> problems;
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.string());
        vcl::TFormSource kind{};
        vcl::FormObject tree;
        // An ASSERT inside the loop ends the whole test at the first file that cannot be loaded.
        ASSERT_NO_THROW(tree = Load(path, kind));
        const vcl::TDescriptionLayer layer{&tree, kind, path.filename().string()};
        vcl::TForm form(nullptr, 0);
        std::vector<vcl::TLenientNote> notes;
        // Each file is read as a single layer into a fresh form. A throw here is recorded, and the
        // loop still goes on to the next file.
        EXPECT_NO_THROW(notes = vcl::ReadLeniently(form, {&layer, 1}));
        EXPECT_EQ(form.ComponentState(), 0);
        for (const vcl::TLenientNote& note : notes) {
            ++by_kind[static_cast<int>(note.Kind)];
            if (note.Kind == vcl::TLenientNote::TKind::StoodIn) ++stood_in[note.ClassName];
            if (note.Kind == vcl::TLenientNote::TKind::Problem) {
                // Only what the descriptions themselves get wrong, or an ancestor not given.
                const std::string_view message = note.Message;
                // Keeps the text after the first ": " and cuts it to its first two words. For
                // example, "a.dfm: Invalid property value" gives "Invalid property value". Its
                // spaces are at 7 and 16, so substr(0, 16) is "Invalid property". With only one
                // space, the second find returns npos and the whole rest is kept.
                const auto words = message.substr(message.find(": ") + 2);
                ++problems[std::string(words.substr(0, words.find(' ', words.find(' ') + 1)))];
            }
        }
    }
    // What the corpus holds, for whoever looks: the counts of notes by kind and the classes
    // stood in for most often.
    std::ostringstream summary;
    summary << files.size() << " files;";
    for (std::size_t i = 0; i < std::size(KindNames); ++i) summary << ' ' << KindNames[i] << ' ' << by_kind[i] << ';';
    std::vector<std::pair<int, std::string>> ranked;
    // The count is negated so that an ascending sort puts the most frequent classes first, and
    // ties fall in name order.
    for (const auto& [name, count] : stood_in) ranked.emplace_back(-count, name);
    std::sort(ranked.begin(), ranked.end());
    summary << " most stood in:";
    // At most twelve classes are listed, fewer if fewer were stood in for.
    for (std::size_t i = 0; i < std::min<std::size_t>(12, ranked.size()); ++i)
        summary << ' ' << ranked[i].second << ' ' << -ranked[i].first;
    summary << "; problems:";
    for (const auto& [words, count] : problems) summary << " '" << words << "' " << count;
    std::cout << summary.str() << '\n';
    // Besides stdout, the summary goes into gtest's XML or JSON report as a test property.
    RecordProperty("summary", summary.str());
}

// What the viewer passes over stays an error for the build: formconv --check and the
// program's own check of its descriptions.
TEST(BuildChecks, StillFailOnWhatTheViewerPassesOver) {
    const test_support::TemporaryFolder folder("lenient-test");
    const struct {
        const char* property;  // put into the program's Frame1 after its Align line (line 6)
        const char* message;
    } cases[] = {
        {"  Captoin = 'x'\n", ":7:3: error: Error reading Frame1.Captoin of class TFrame1: Property does not exist\n"},
        {"  Color = clNoSuchColour\n",
         ":7:3: error: Error reading Frame1.Color of class TFrame1: Invalid property value\n"},
    };
    std::string text = test_support::ReadFile(fs::path(PROGRAM_SOURCE_DIR) / "uFrame1.dfm");
    const std::size_t after_align = text.find('\n', text.find("Align = alClient")) + 1;
    for (const auto& c : cases) {
        std::string changed = text;
        changed.insert(after_align, c.property);
        // Each case writes the same file name in the folder, so it replaces the previous case's
        // file.
        const std::string file = folder.Write("uFrame1.dfm", changed).string();
        std::ostringstream out;
        std::ostringstream errors;
        const vcl::TClassInfo* const classes[] = {&TFrame1::ClassInfo};
        const std::string argument = "TFRAME1=" + file;
        // "TFRAME1=path" pairs the class with the file to check. A result of 1 means the check
        // failed, and its report must be exactly the file name followed by the case's message.
        EXPECT_EQ(formconv::CheckProgramForms(classes, {argument}, out, errors), 1) << c.property;
        EXPECT_EQ(out.str(), file + c.message);

        std::ostringstream check_out;
        EXPECT_EQ(formconv::RunCheck({"--root", "TFrame1=TFrame", file}, check_out, errors), 1) << c.property;
        // Only the position and the "error:" prefix are checked here, not the wording of the
        // message.
        EXPECT_NE(check_out.str().find(":7:3: error: "), std::string::npos) << check_out.str();
    }
}

}  // namespace
