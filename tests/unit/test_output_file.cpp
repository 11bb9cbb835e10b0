// How every tool writes its output: unchanged content keeps the file and its time stamp,
// changed content replaces it whole through a temporary file of its own, the folder holds
// nothing else afterwards, and a failure leaves the old output and no temporary file behind;
// an output the user may not write is refused, and a completed write is flushed, folder too.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "output_file.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;

using test_support::ReadFile;

void Plant(const fs::path& path, const std::string& content, fs::perms mode = fs::perms(0644)) {
    std::ofstream(path, std::ios::binary) << content;
    fs::permissions(path, mode);
}

class OutputFile : public ::testing::Test {
protected:
    std::string In(const std::string& name) const { return (folder_ / name).string(); }
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    // Everything in the folder, one line each, sorted: "name 0600 content", "name -> target",
    // "name/". A temporary left behind or a file touched on the way shows as a changed line.
    std::vector<std::string> Listing() const {
        std::vector<std::string> lines;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
            const std::string name = entry.path().lexically_relative(folder_).string();
            const fs::file_status status = fs::symlink_status(entry.path());
            std::ostringstream line;
            if (fs::is_symlink(status))
                line << name << " -> " << fs::read_symlink(entry.path()).string();
            else if (fs::is_directory(status))
                line << name << "/";
            else
                line << name << ' ' << std::oct << std::setw(4) << std::setfill('0')
                     << static_cast<unsigned>(status.permissions()) << ' ' << ReadFile(entry.path());
            lines.push_back(line.str());
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    test_support::TemporaryFolder temporary_{"output-file-test"};
    const fs::path folder_ = temporary_.Path();
};

// Sets the umask for one test, so that a new file's mode is known.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;
    ~ScopedUmask() { ::umask(previous_); }

private:
    mode_t previous_;
};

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

// Each case plants a folder, writes "new" to `output`, and compares the whole folder
// afterwards; a refused write names the output and the reason, and leaves the folder as it was.
TEST_F(OutputFile, ReplacesTheOutputAndTouchesNothingElse) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> plant;
        const char* output;
        const char* refusal;  // empty when the write succeeds
        std::vector<std::string> listing;
    };
    const auto nothing = [](const fs::path&) {};
    const Case cases[] = {
        {"a new file gets 0666 less the umask", nothing, "out", "", {"out 0640 new"}},
        {"an output's mode is kept", [](const fs::path& f) { Plant(f / "out", "old", fs::perms(0600)); }, "out", "",
         {"out 0600 new"}},
        {"an executable stays one", [](const fs::path& f) { Plant(f / "out", "old", fs::perms(0755)); }, "out", "",
         {"out 0755 new"}},
        {"a file of the user's named like the temporary of old is left alone",
         [](const fs::path& f) { Plant(f / "out.tmp", "mine, longer than the content"); }, "out", "",
         {"out 0640 new", "out.tmp 0644 mine, longer than the content"}},
        {"a link planted at that name is not written through",
         [](const fs::path& f) {
             Plant(f / "victim", "precious");
             fs::create_symlink(f / "victim", f / "out.tmp");
         },
         "out", "", {"out 0640 new", "out.tmp -> " + In("victim"), "victim 0644 precious"}},
        {"a linked output stays a link and its target gets the bytes, mode kept",
         [](const fs::path& f) {
             Plant(f / "target", "old", fs::perms(0600));
             fs::create_symlink("target", f / "out");
         },
         "out", "", {"out -> target", "target 0600 new"}},
        {"a chain of relative links is followed from each link's own folder",
         [](const fs::path& f) {
             fs::create_directory(f / "sub");
             Plant(f / "final", "old");
             fs::create_symlink("sub/middle", f / "out");
             fs::create_symlink("../final", f / "sub/middle");
         },
         "out", "", {"final 0644 new", "out -> sub/middle", "sub/", "sub/middle -> ../final"}},
        {"a dangling link's target is created",
         [](const fs::path& f) { fs::create_symlink("absent", f / "out"); }, "out", "",
         {"absent 0640 new", "out -> absent"}},
        {"a folder in the output's place is refused",
         [](const fs::path& f) {
             fs::create_directory(f / "out");
             Plant(f / "out/inside", "kept");
         },
         "out", "Is a directory", {"out/", "out/inside 0644 kept"}},
        {"a missing folder is refused", nothing, "missing/out", "No such file or directory", {}},
        {"a file in the place of a folder is refused", [](const fs::path& f) { Plant(f / "file", "kept"); },
         "file/out", "Not a directory", {"file 0644 kept"}},
        {"a loop of links is refused",
         [](const fs::path& f) {
             fs::create_symlink("b", f / "a");
             fs::create_symlink("a", f / "b");
         },
         "a", "Too many levels of symbolic links", {"a -> b", "b -> a"}},
    };
    const ScopedUmask umask(027);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
        c.plant(folder_);
        std::string refusal;
        try {
            EXPECT_EQ(tools::ReplaceIfChanged(In(c.output), "new"), tools::WriteResult::Written);
        } catch (const tools::OutputFileError& error) {
            refusal = error.what();
        }
        EXPECT_EQ(refusal, *c.refusal ? "cannot write '" + In(c.output) + "': " + c.refusal : "");
        EXPECT_EQ(Listing(), c.listing);
    }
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

TEST_F(OutputFile, APipeIsWrittenInPlaceNeverReplaced) {
    // As /dev/null or a terminal would be: replacing one of those would break it for everyone.
    const std::string pipe = In("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reading end is open first, so the writer does not wait, and a replaced pipe shows
    // as nothing received rather than as a hang.
    const int reading_end = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reading_end, 0);
    EXPECT_EQ(tools::ReplaceIfChanged(pipe, "new"), tools::WriteResult::Written);
    char received[16] = {};
    EXPECT_EQ(::read(reading_end, received, sizeof received), 3);
    ::close(reading_end);
    EXPECT_STREQ(received, "new");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(OutputFile, AnotherUsersOutputKeepsItsOwnerWhereThatMayBeGiven) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    const std::string out = In("out");
    Plant(out, "old");
    ASSERT_EQ(::chown(out.c_str(), 4321, 4322), 0);
    tools::ReplaceIfChanged(out, "new");
    struct stat status {};
    ASSERT_EQ(::stat(out.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
    EXPECT_EQ(ReadFile(out), "new");
}

// What an output is after a write: "mode uid:gid content".
std::string Described(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return "missing";
    std::ostringstream line;
    line << std::oct << std::setw(4) << std::setfill('0') << (status.st_mode & 07777) << std::dec << ' '
         << status.st_uid << ':' << status.st_gid << ' ' << ReadFile(path);
    return line.str();
}

// A user with no rights of root's: the ids a child process takes before it writes.
struct User {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// Writes "new" to `path` in a child process running as `user`; "" when written, else what the
// writer said. Only root may take another user's ids.
std::string WriteAs(const User& user, const std::string& path) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        std::string said;
        if (::setgroups(user.groups.size(), user.groups.data()) != 0 || ::setgid(user.gid) != 0 ||
            ::setuid(user.uid) != 0) {
            said = "cannot take the user's ids";
        } else {
            try {
                tools::ReplaceIfChanged(path, "new");
            } catch (const tools::OutputFileError& error) {
                said = error.what();
            }
        }
        const ssize_t ignored = ::write(report[1], said.data(), said.size());
        static_cast<void>(ignored);
        ::_exit(0);
    }
    ::close(report[1]);
    std::string said;
    char buffer[512];
    for (ssize_t count; (count = ::read(report[0], buffer, sizeof buffer)) != 0;)
        if (count > 0)
            said.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += " (the writer ended with status " + std::to_string(status) + ")";
    return said;
}

// The shell's `>` asks the kernel whether the user may write the file; the writer asks the
// same before it replaces one, and where the old group is not the user's to give, the
// replacement does not hand that group's bits to the user's own group.
TEST_F(OutputFile, AnOutputTheUserMayNotWriteIsRefusedAndAGroupNotTheirsLosesItsBits) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may plant another user's file and write as another user";
    constexpr uid_t Writer = 65534;  // nobody
    constexpr uid_t Other = 4321;
    constexpr gid_t WritersGroup = 65534;
    constexpr gid_t ForeignGroup = 4322;
    struct Case {
        const char* what;
        uid_t owner;
        gid_t group;
        mode_t mode;
        std::vector<gid_t> writers_groups;
        const char* refusal;  // empty when the write succeeds
        std::string after;
    };
    const Case cases[] = {
        {"the user's own file, protected by its mode", Writer, WritersGroup, 0444, {WritersGroup},
         "Permission denied", "0444 65534:65534 old"},
        {"another user's file", Other, WritersGroup, 0644, {WritersGroup}, "Permission denied", "0644 4321:65534 old"},
        {"another user's file that the user's group may write", Other, WritersGroup, 0664, {WritersGroup}, "",
         "0664 65534:65534 new"},
        {"the user's file in a group not theirs keeps no group bits", Writer, ForeignGroup, 0664, {WritersGroup}, "",
         "0604 65534:65534 new"},
        {"the user's file in a group of theirs keeps it and its bits", Writer, ForeignGroup, 0664,
         {WritersGroup, ForeignGroup}, "", "0664 65534:4322 new"},
    };
    // Anyone may make and rename files in the folder, so that only the output's own rights decide.
    fs::permissions(folder_, fs::perms::all);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = In("out");
        fs::remove(out);
        Plant(out, "old", fs::perms(c.mode));
        ASSERT_EQ(::chown(out.c_str(), c.owner, c.group), 0);
        const std::string said = WriteAs({Writer, WritersGroup, c.writers_groups}, out);
        EXPECT_EQ(said, *c.refusal ? "cannot write '" + out + "': " + c.refusal : "");
        EXPECT_EQ(Described(out), c.after);
        EXPECT_EQ(Entries(), 1u) << "no temporary left behind";
    }
}

// Which file and which folder each write flushes, recorded by the stand-ins for fsync and
// rename below while a recording is on: "fsync file", "rename to NAME", "fsync folder NAME",
// names relative to the test's folder.
struct CallRecording;
CallRecording* recording = nullptr;

struct CallRecording {
    explicit CallRecording(fs::path folder) : folder(fs::canonical(folder)) { recording = this; }
    ~CallRecording() { recording = nullptr; }
    CallRecording(const CallRecording&) = delete;
    CallRecording& operator=(const CallRecording&) = delete;

    std::string Relative(const fs::path& path) const { return fs::absolute(path).lexically_relative(folder).string(); }

    fs::path folder;
    std::vector<std::string> calls;
};

template <typename Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int descriptor) {
    static const auto next = Next<int(int)>("fsync");
    if (recording) {
        struct stat status {};
        const bool folder = ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
        recording->calls.push_back(
            folder ? "fsync folder " + recording->Relative(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)))
                   : "fsync file");
    }
    return next(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto next = Next<int(const char*, const char*)>("rename");
    if (recording) recording->calls.push_back("rename to " + recording->Relative(to));
    return next(from, to);
}

namespace {

// A write is done when a power loss cannot undo it: the data flushed before the rename, the
// folder that holds the new name after it.
TEST_F(OutputFile, AWriteFlushesTheDataThenRenamesThenFlushesTheFolderOfTheNewName) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> plant;
        const char* output;
        std::vector<std::string> calls;
    };
    const auto nothing = [](const fs::path&) {};
    const Case cases[] = {
        {"a new file", nothing, "out", {"fsync file", "rename to out", "fsync folder ."}},
        {"a changed file", [](const fs::path& f) { Plant(f / "out", "old"); }, "out",
         {"fsync file", "rename to out", "fsync folder ."}},
        {"a link's target, in a folder of its own",
         [](const fs::path& f) {
             fs::create_directory(f / "sub");
             Plant(f / "sub/target", "old");
             fs::create_symlink("sub/target", f / "out");
         },
         "out", {"fsync file", "rename to sub/target", "fsync folder sub"}},
        {"an unchanged file is not written", [](const fs::path& f) { Plant(f / "out", "new"); }, "out", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
        c.plant(folder_);
        CallRecording record(folder_);
        tools::ReplaceIfChanged(In(c.output), "new");
        EXPECT_EQ(record.calls, c.calls);
    }
}

// Two runs writing one output at once: every reader, during and after, sees one of the two
// contents whole, and neither run fails or leaves its temporary behind.
TEST_F(OutputFile, TwoWritersAtOnceLeaveOneWholeOutput) {
    const std::string out = In("out.bin");
    const std::string first(256 * 1024, 'a');
    const std::string second(192 * 1024, 'b');
    tools::ReplaceIfChanged(out, first);
    std::atomic<bool> writing = true;
    std::atomic<int> failures = 0;
    const auto write_many = [&](const std::string& content) {
        for (int round = 0; round < 100; ++round) {
            try {
                // Alternating with the other's content, so that each write is a change.
                tools::ReplaceIfChanged(out, round % 2 ? content : content.substr(1));
            } catch (const tools::OutputFileError&) {
                ++failures;
            }
        }
    };
    std::vector<std::string> torn;
    std::thread reader([&] {
        while (writing) {
            const std::string seen = ReadFile(out);
            if (seen != first && seen != second && seen != first.substr(1) && seen != second.substr(1))
                torn.push_back(std::to_string(seen.size()) + " bytes");
        }
    });
    std::thread one(write_many, first);
    std::thread other(write_many, second);
    one.join();
    other.join();
    writing = false;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, std::vector<std::string>{}) << "reads that were neither content whole";
    const std::string last = ReadFile(out);
    EXPECT_TRUE(last == first || last == second) << last.size() << " bytes";
    EXPECT_EQ(Entries(), 1u);
}

}  // namespace
