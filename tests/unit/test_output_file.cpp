// How every build tool writes its output: unchanged content keeps the file and its time
// stamp, changed content replaces it whole, and a failure leaves the old output and no
// temporary file behind.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "output_file.h"

namespace {

namespace fs = std::filesystem;

class OutputFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "output-file-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, ignored);
        fs::remove_all(folder_, ignored);
    }

    std::string In(const std::string& name) const { return (folder_ / name).string(); }
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

TEST_F(OutputFile, WritesANewFileAndReplacesOnlyWhatChanged) {
    const std::string out = In("out.bin");
    EXPECT_EQ(tools::ReplaceIfChanged(out, std::string_view("one\0two", 7)), tools::WriteResult::Written);
    EXPECT_EQ(ReadFile(out), std::string("one\0two", 7));

    const auto long_ago = fs::last_write_time(out) - std::chrono::hours(1);
    fs::last_write_time(out, long_ago);
    EXPECT_EQ(tools::ReplaceIfChanged(out, std::string_view("one\0two", 7)), tools::WriteResult::Unchanged);
    EXPECT_EQ(fs::last_write_time(out), long_ago);

    // Same size, other bytes; then shorter: both are changes.
    EXPECT_EQ(tools::ReplaceIfChanged(out, std::string_view("one\0twO", 7)), tools::WriteResult::Written);
    EXPECT_EQ(tools::ReplaceIfChanged(out, ""), tools::WriteResult::Written);
    EXPECT_EQ(ReadFile(out), "");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(OutputFile, AStaleTemporaryFromAKilledRunIsWrittenOver) {
    std::ofstream(In("out.bin.tmp")) << "left behind by a killed run, longer than the content";
    EXPECT_EQ(tools::ReplaceIfChanged(In("out.bin"), "new"), tools::WriteResult::Written);
    EXPECT_EQ(ReadFile(In("out.bin")), "new");
    EXPECT_FALSE(fs::exists(In("out.bin.tmp")));
}

TEST_F(OutputFile, AFailedReplaceKeepsTheOldOutputAndRemovesItsTemporary) {
    // A folder in the output's place: the temporary is written, the rename fails.
    fs::create_directory(In("out.bin"));
    std::ofstream(In("out.bin") + "/inside") << "kept";
    try {
        tools::ReplaceIfChanged(In("out.bin"), "new");
        FAIL() << "replaced a folder";
    } catch (const tools::OutputFileError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("cannot replace '" + In("out.bin") + "': ", 0), 0u) << error.what();
    }
    EXPECT_EQ(ReadFile(In("out.bin") + "/inside"), "kept");
    EXPECT_FALSE(fs::exists(In("out.bin.tmp")));
}

TEST_F(OutputFile, AnOutputThatCannotBeWrittenNamesItselfAndLeavesNothing) {
    try {
        tools::ReplaceIfChanged(In("missing/out.bin"), "new");
        FAIL() << "wrote into a missing folder";
    } catch (const tools::OutputFileError& error) {
        EXPECT_EQ(std::string(error.what()), "cannot write '" + In("missing/out.bin") + "': No such file or directory");
    }
    EXPECT_EQ(Entries(), 0u);
}

TEST_F(OutputFile, AWriteThatRunsOutOfRoomKeepsTheOldOutputAndRemovesItsTemporary) {
    std::ofstream(In("out.bin")) << "old";
    // A file size limit makes the write fail part-way, as a full disk does.
    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previous_signal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        tools::ReplaceIfChanged(In("out.bin"), "more than four bytes");
    } catch (const tools::OutputFileError& error) {
        message = error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previous_signal);
    EXPECT_EQ(message, "cannot write '" + In("out.bin") + "': File too large");
    EXPECT_EQ(ReadFile(In("out.bin")), "old");
    EXPECT_EQ(Entries(), 1u);
}

}  // namespace
